#pragma once
// The values the high-pressure water dialog edits, on a copy of the section's (see AtomiserForm;
// the rise counts the safety reduction): the curve overlap, the independent circuits, the nozzle
// flow, the pump material and damper, the probes and the connection kit. "Calcola" sizes the
// system on the copy and shows its water flow and model, or the text of its result code
// (CUmidifVapore::AtomiserResultText); the
// copy is accepted when an adiabatic outlet exists. Headless; UI thread.
#include "makers/humidifiers/HighPressureAtomiser.h"
#include "sections/humidifiers/AtomiserForm.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <optional>

class HighPressureForm : public AtomiserForm
{
public:
    explicit HighPressureForm(const CUmidifVapore& section);

    CUmidifVapore::HighPressureOptions options;   // the curve overlap (%, 0 automatic) and the system's codes
    std::optional<AtomiserResult> result;   // of the last Calculate that reached the sizing

    static constexpr int kTextNoOutlet = 30355;

    // The outlet state and the system's sizing on the copy; false with `message` when there is
    // no outlet or the sizing gives a result code other than success.
    bool Calculate(QString& message);
    // The outlet state, then the copy into `section`; false and nothing written without one.
    bool Commit(CUmidifVapore& section, QString& message);
};
