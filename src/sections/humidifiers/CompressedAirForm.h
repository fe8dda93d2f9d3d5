#pragma once
// The values the compressed-air / mains-water dialog edits, on a copy of the section's (see
// AtomiserForm): the rise follows the water flow alone. The copy is accepted when the flow with
// the safety reduction stays within 500 kg/h and an adiabatic outlet exists. Headless; UI thread.
#include "sections/humidifiers/AtomiserForm.h"

class CompressedAirForm : public AtomiserForm
{
public:
    explicit CompressedAirForm(const CUmidifVapore& section) : AtomiserForm(section, false) {}

    static constexpr int kTextRefused = 30220;

    // The outlet state of the copy; false with `message` when the flow is above 500 kg/h (with the
    // safety reduction) or no adiabatic outlet exists.
    bool Calculate(QString& message);
    // Calculate, then the copy into `section`; false and nothing written when refused.
    bool Commit(CUmidifVapore& section, QString& message);
};
