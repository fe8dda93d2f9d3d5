#pragma once
// The values of the treatment page of a unit: summer and winter states of outdoor and
// recirculated air (°C, %, m³/h) and the three treatment switches. The flows are derived, never
// typed: the winter outdoor flow follows the summer one, and the recirculated flows are the
// supply flow less the outdoor flow when the unit mixes or recovers, else the return flow.
// The page edits one of these; ApplyTo writes it into the unit row only on confirmation.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/UnitSizeData.h"
#include "sizing/InputProblem.h"
#include "sizing/TreatmentInput.h"

#include <optional>

class TreatmentForm
{
public:
    // `supplyFlow` and `returnFlow` are the parts' flows, m³/h.
    void Init(const COfferteRigheRowAccessor& unit, const UnitSizeData& size, int supplyFlow, int returnFlow,
              bool hasReturnPart, bool mixesOrRecovers);
    TreatmentInput& Input() { return m_input; }
    const TreatmentInput& Input() const { return m_input; }
    // The recirculated states can be edited only when the return part carries air.
    bool RecirculatedEditable() const { return m_returnFlow > 0; }
    // Sets the outdoor flow of summer (and so of winter) and derives the recirculated flows.
    void SetSummerOutdoorFlow(double flow);
    void DeriveFlows();

    int treatmentActive = 0;
    int calcoloRec = 0;
    int calcoloPost = 0;

    // Temperatures within the unit's limits, humidities 0–100 %, flows not negative.
    std::optional<InputProblem> Check() const;
    void ApplyTo(COfferteRigheRowAccessor& row, UnitSizeData& size) const;

private:
    TreatmentInput m_input;
    int m_supplyFlow = 0;
    int m_returnFlow = 0;
    bool m_mixesOrRecovers = false;
};
