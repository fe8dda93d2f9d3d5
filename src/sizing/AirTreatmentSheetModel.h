#pragma once
// The working copy behind the air-treatment sheet: the values it edits, the sections that take
// part, the flow coupling of a unit without return part, the temperature-or-power rule of the
// coils, and the preview of both seasons' treatment for the chart: the design of the unit's coils
// for the values being edited (UnitTreatmentDesign::Plan), which the unit receives only when the
// sheet's OK applies it. Nothing reaches the unit until Apply, which checks everything first and
// then writes all of it, or nothing; the preview changes nothing of the unit or its sections.
// UI thread only (it reads the unit and rates its coils).
#include "sizing/AirTreatmentCalc.h"
#include "sizing/AirTreatmentValues.h"
#include "sizing/InputProblem.h"
#include "sizing/TreatmentSections.h"
#include "sizing/UnitTreatmentDesign.h"

#include <optional>

class COffer;
class ICoilRatingEngine;

class AirTreatmentSheetModel
{
public:
    // The flow that the user edited, for the coupling of a unit without return part.
    enum class Flow { WinterOutdoor, WinterRecirculated, SummerOutdoor, SummerRecirculated };
    // The coil pairs whose outlet temperature and power exclude each other.
    enum class Pair { HeatCoil, WinterPost, CoolCoil, SummerPost };

    AirTreatmentSheetModel() = default;
    // The unit's design states, treatment options and the coil targets of its last treatment;
    // the coils are rated by `engine` (borrowed) for the preview.
    static AirTreatmentSheetModel FromUnit(COffer& unit, const ICoilRatingEngine& engine);

    AirTreatmentValues& Values() { return m_values; }
    const AirTreatmentValues& Values() const { return m_values; }
    TreatmentSections& Sections() { return m_sections; }
    const TreatmentSections& Sections() const { return m_sections; }
    void SetSupplyFlow(double flow) { m_dSupplyFlow = flow; }
    void SetReturnPart(bool hasReturnPart) { m_bReturnPart = hasReturnPart; }
    bool HasReturnPart() const { return m_bReturnPart; }
    void SetCanCalculate(bool can) { m_bCanCalculate = can; }
    // The unit has a size and a supply air flow: the treatment can be computed.
    bool CanCalculate() const { return m_bCanCalculate; }

    // After the user changed `edited`: without return part, outdoor plus recirculated flow stay
    // equal to the supply flow (truncated) and winter and summer flows stay equal.
    void CoupleFlows(Flow edited);
    // After the user changed the temperature (`power` false) or the power of `pair`: the other
    // member becomes 0. True when it changed.
    bool ClearOther(Pair pair, bool power);
    // The default design states, outdoor flows = the supply flow (truncated), options reset.
    void Reset();

    // The first value refused (relative humidity outside 0..100 %, negative flow, temperature
    // outside the unit's limits), or none.
    std::optional<InputProblem> Check() const;
    // Recomputes the mixtures and the preview of both seasons: the states after the sections as
    // the design of the coils for these values gives them where its sections treat the air, else
    // the lines the targets ask for.
    void Calculate();
    const SeasonTreatment& WinterLine() const { return m_winter; }
    const SeasonTreatment& SummerLine() const { return m_summer; }
    // The design of the last Calculate (empty without a unit).
    const TreatmentDesign& Design() const { return m_design; }
    // The treatment the values ask for, as the coils take it.
    TreatmentSettings Settings() const;
    // Both seasons' lines and the mixing lines, as the chart draws them.
    const PointList& ChartPoints() const { return m_chartPoints; }

    // Writes the values into `unit` when Check accepts them; otherwise the unit is untouched.
    std::optional<InputProblem> Apply(COffer& unit) const;

private:
    AirTreatmentValues m_values;
    TreatmentSections m_sections;
    double m_dSupplyFlow = 0.0;     // m³/h
    double m_dPressure = 1.013;     // bar, as the program's moist-air conversions take it
    bool m_bReturnPart = false;
    bool m_bCanCalculate = false;
    COffer* m_pUnit = nullptr;   // the unit whose sections give the lines (borrowed; not changed)
    const ICoilRatingEngine* m_pEngine = nullptr;   // borrowed
    TreatmentDesign m_design;
    SeasonTreatment m_winter;
    SeasonTreatment m_summer;
    PointList m_chartPoints;
};
