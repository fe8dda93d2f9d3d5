/*
 * Collects the Eurovent rating inputs from a unit's sections, has EuroventClass turn them into a
 * class and writes class, inputs and figures into the unit's price. Rate leads: Inputs walks the
 * sections for flows, velocities, drops, fan powers and recovery, with RatedTemperature giving the
 * lowest winter air temperature. A second evaluation for the design climate follows only when the
 * offer states a summer temperature, and it builds on the first result. In the walk later sections
 * can overwrite what earlier ones gave, so section order affects the outcome.
 */
#include "pricing/UnitEurovent.h"

#include "offer/COffer.h"
#include "offer/UnitPrice.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kElectricHeaterCorrection = 5.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kSquareMmPerSquareMetre = 1.0e6;
// Missing climate values are replaced by this number and then compared with it exactly, so it must
// remain a value no real design temperature takes.
constexpr double kNoDesignClimate = -99.0;    // TEMPDRYSUM of an offer without design climate, °C
constexpr double kFractionLimit = 1.0;        // recovery values up to it are fractions
constexpr double kPercent = 100.0;
constexpr int kSupplyPart = 0;
constexpr int kRunAroundPair = 2;
constexpr int kFirstEvaluation = 0;
constexpr int kDesignEvaluation = 1;

constexpr double kAirRatioLimit = 0.85;

bool IsPlateOrWheel(const CBaseSect& s) { return s.GetKind() == kPlateRecovery || s.GetKind() == kRotaryRecovery; }
bool IsMixingBox(const CBaseSect& s) { return s.GetKind() == kMixingBox2 || s.GetKind() == kMixingBox3; }

// An empty value leaves the minimum as it is, and the first real value replaces an empty minimum.
// Values 2, none and -5 in turn leave -5.
void KeepLeast(std::optional<double>& least, std::optional<double> value)
{
    if (value && (!least || *value < *least))
        least = value;
}
} // namespace

double UnitEurovent::PartFlow(int position) const
{
    // Drops the fraction of a m³/h, so the velocities and ratios built on it start from whole
    // flows.
    return static_cast<int>(m_unit.GetGeometry().GetPartValue(PartValue::kAirFlow, position));
}

// Returns nothing for a section without an entering air temperature of its own, so that it cannot
// lower the unit's minimum with a made-up 0.
std::optional<double> UnitEurovent::RatedTemperatureOf(const CBaseSect& s)
{
    if (const auto* heater = dynamic_cast<const CBatteriaElettricaSect*>(&s))
        return heater->Heater().tgin;
    if (const auto* coil = dynamic_cast<const CBatteriaSect*>(&s)) {
        const CoilSectionRow& row = coil->Row();
        // Evaporating and cooling coils with VERIFICA set carry a second entering temperature, and
        // the colder one counts: Tgin 27 and TGINVER 5 give 5. Other coils use Tgin alone.
        const bool checked = (s.GetKind() == kEvaporatingCoil || s.GetKind() == kCoolingCoil) && row.VERIFICA != 0;
        return checked ? std::min(row.Tgin, row.TGINVER) : row.Tgin;
    }
    if (const auto* recovery = IsPlateOrWheel(s) ? dynamic_cast<const CRecuperatoreSect*>(&s) : nullptr)
        return recovery->GetInputs().TEMPESTERNA;
    if (const auto* box = IsMixingBox(s) ? dynamic_cast<const CCamereMiscela*>(&s) : nullptr) {
        // The winter air the box mixes (its second design state; the first is the summer one),
        // and that of its damper parts; a part without a flow has no air of its own.
        std::optional<double> least;
        // The damper parts may be null and are skipped then. If no part has a flow the result
        // stays empty.
        for (const CCamereMiscela* part : std::initializer_list<const CCamereMiscela*>{box, box->GetReturnDamper(), box->GetExhaustDamper()})
            if (part && part->Air().airFlow > 0.0)
                KeepLeast(least, part->Air().temp2);
        return least;
    }
    return std::nullopt;
}

std::optional<double> UnitEurovent::RatedTemperature() const
{
    // Remains empty when no section states a temperature, and is passed on as empty to the
    // evaluation and the price.
    std::optional<double> least;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        if (const CBaseSect* s = m_unit.GetSectionAt(i))
            KeepLeast(least, RatedTemperatureOf(*s));
    return least;
}

double UnitEurovent::RecoveryAirRatio() const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    // Either a level split or a return position shows that the unit has return air. Inputs applies
    // the same test, and the two should stay alike.
    const bool hasReturn = geometry.GetLevelSplitIndex() != -1 || m_unit.GetPosRipresa() != -1;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *m_unit.GetSectionAt(i);
        if (!IsPlateOrWheel(s) || !s.IsValid())
            continue;
        // A negative ratio means the section has none of its own, while 0 is a real answer and is
        // returned.
        if (const double own = s.GetAirRatio(); own >= 0.0)
            return own;
        const double returnFlow = hasReturn ? geometry.GetPartValue(PartValue::kAirFlow, PartValue::kReturnPartEnd) : 0.0;
        // The first valid plate or wheel decides. Without return air the return flow goes in as 0;
        // a unit without such a section gets 0 from the line after the loop.
        return EuroventClass::RecoveryAirRatio(returnFlow, 0.0, geometry.GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
    }
    return 0.0;
}

double UnitEurovent::FallbackAirRatio(const CBaseSect& s) const
{
    if (IsPlateOrWheel(s))
        return RecoveryAirRatio();
    const auto* box = dynamic_cast<const CCamereMiscela*>(&s);
    const CCamereMiscela* damper = box ? box->GetReturnDamper() : nullptr;
    const double supply = PartFlow(PartValue::kSupplyPart);
    // A return damper flow of 1500 over a supply of 3000 m³/h gives 0.5. Without a damper or a
    // supply flow the ratio is 0, which also avoids dividing by zero.
    return damper && supply > 0.0 ? damper->Air().airFlow / supply : 0.0;
}

double UnitEurovent::RunAroundRecovery(int index, int coilCount) const
{
    const CBaseSect& coil = *m_unit.GetSectionAt(index);
    double efficiency = coil.GetRecoveryEfficiency(0);
    // Values up to 1 are read as fractions: 0.65 becomes 65 and 1 becomes 100, while 65 stays as
    // it is.
    if (efficiency <= kFractionLimit)
        efficiency *= kPercent;
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    const bool supply = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, coil.GetPosition())) == kSupplyPart;
    // Only the coil outside the supply part of an exact pair is converted with the two flows. A
    // single coil, or one of three, keeps its own efficiency.
    if (coilCount != kRunAroundPair || supply)
        return efficiency;
    return EuroventClass::RunAroundRecovery(efficiency, PartFlow(coil.GetPosition()), PartFlow(PartValue::kSupplyPart));
}

EuroventClass::Inputs UnitEurovent::Inputs() const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    EuroventClass::Inputs in;
    in.fixedCriterion = m_unit.Row().TIPOEURO.value_or(0);
    in.temperature = RatedTemperature();
    const bool hasReturn = geometry.GetLevelSplitIndex() != -1 || m_unit.GetPosRipresa() != -1;
    // Counted in a loop of its own because RunAroundRecovery needs the full number already at the
    // first coil; counting in the main loop would show it 1 instead of 2.
    int coils = 0;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        coils += m_unit.GetSectionAt(i)->GetKind() == kRecoveryCoil ? 1 : 0;
    // Once set, later plates, wheels and run-around coils no longer change the recovery values. A
    // coil placed before the plate is overwritten by it.
    bool plateOrWheel = false;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect& s = *m_unit.GetSectionAt(i);
        // One electric heater anywhere sets the correction on both sides. Further heaters do not
        // add to it.
        if (s.GetKind() == kElectricCoil)
            in.supply.heaterCorrection = in.exhaust.heaterCorrection = kElectricHeaterCorrection;
        if (IsPlateOrWheel(s) || IsMixingBox(s)) {
            // A mixing box or recuperator without an air ratio of its own: its damper's flow, or
            // the recuperator's return flow, over the supply flow.
            const double ratio = s.GetAirRatio();
            // The ratio is capped, so 0.95 counts as 0.85. The last mixing box or recuperator in
            // the walk sets the final value.
            in.airRatio = std::min(ratio < 0.0 ? FallbackAirRatio(s) : ratio, kAirRatioLimit);
        }
        if (s.GetKind() == kMixingBox3) {
            // The box's single drop is charged to both air sides and replaces recovery drops set
            // by sections before it.
            in.supply.recoveryDrop = in.exhaust.recoveryDrop = std::max(0.0, s.GetPressureDrop());
        } else if (IsPlateOrWheel(s) && !plateOrWheel) {
            // The recuperators answer one efficiency: it serves the summer of the design climate too.
            plateOrWheel = true;
            // The cast is unchecked and relies on both kinds in IsPlateOrWheel being
            // CRecuperatoreSect sections.
            const auto& recovery = static_cast<const CRecuperatoreSect&>(s);
            in.recovery = in.summerRecovery = s.GetRecoveryEfficiency(0);
            in.supply.recoveryDrop = std::max(0.0, recovery.GetSidePressureDrop(CRecuperatoreSect::kSupplySideDrop));
            in.exhaust.recoveryDrop = std::max(0.0, recovery.GetSidePressureDrop(CRecuperatoreSect::kExhaustSideDrop));
        } else if (s.GetKind() == kRecoveryCoil && !plateOrWheel) {
            // Each run-around coil gives the recovery value and its own side's drop, the later the last.
            in.recovery = in.summerRecovery = RunAroundRecovery(i, coils);
            const bool supply = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, s.GetPosition())) == kSupplyPart;
            const int side = supply ? CBatteriaRecuperoSect::kSupplySide : CBatteriaRecuperoSect::kExhaustSide;
            (supply ? in.supply : in.exhaust).recoveryDrop = std::max(0.0, s.GetRecoveryCoilPressureDrop(side));
        }
        // A fan section whose fan is not chosen yet has no power to rate: the unit is rated as
        // one without fans (N.A.) rather than on a power of 0 (which would always give A+).
        const auto* fan = s.GetKind() == kFan ? dynamic_cast<const CVentMandata*>(&s) : nullptr;
        // Leaves hasFan unset for such a section, and its flow, velocity and power stay at their
        // defaults.
        if (!fan || !fan->GetChosenFan())
            continue;
        const int position = s.GetPosition();
        const bool supply = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, position)) == kSupplyPart;
        // A fan outside the supply part is left out when the unit has no return air, so the
        // exhaust side stays without a fan's figures.
        if (!supply && !hasReturn)
            continue;
        EuroventClass::Side& side = supply ? in.supply : in.exhaust;
        const double flow = PartFlow(position);   // m³/h
        // The face velocity through the casing's free cross-section (EN 13053).
        const double area = geometry.GetInnerHeight(position) * geometry.GetInnerWidth(position) / kSquareMmPerSquareMetre;
        side.velocity = area > 0.0 ? flow / area / kSecondsPerHour : 0.0;
        side.flow = flow / kSecondsPerHour;
        side.internalDrop = fan->GetInternalPressureDrop();
        // Cut to whole pascals, not rounded: 512.8 Pa is rated as 512.
        side.fanPressure = std::trunc(fan->GetDutyPoint().SelectionPressure());
        side.fanPower = fan->GetPowers().totalInputPower;
        in.hasFan = true;
    }
    return in;
}

void UnitEurovent::Rate(UnitPrice& price) const
{
    const EuroventClass::Inputs inputs = Inputs();
    const EuroventClass::Result first = EuroventClass::Evaluate(inputs);
    // Worked out apart from inputs.airRatio: this one comes from the first valid plate or wheel
    // and is not capped here, while the other can come from a mixing box.
    const double recoveryAirRatio = RecoveryAirRatio();
    price.euroventClass = first.euroventClass;
    // The inputs and figures behind the class, for the cost detail and the printed offer.
    price.euroventCriterion = first.criterion;
    price.euroventPowerRatio = first.powerRatio;
    price.euroventTemperature = inputs.temperature;
    price.euroventRecovery = inputs.recovery;
    price.euroventAirRatio = inputs.airRatio;
    price.euroventSupplyVelocity = inputs.supply.velocity;
    price.euroventExhaustVelocity = inputs.exhaust.velocity;
    price.euroventRecoveryAirRatio = recoveryAirRatio;
    price.euroventInputs[kFirstEvaluation] = EuroventClass::InputsOf(inputs, recoveryAirRatio);
    price.euroventFigures[kFirstEvaluation] = EuroventClass::FiguresOf(first);
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const double summerDry = row.TEMPDRYSUM.value_or(kNoDesignClimate);
    // Without a summer temperature the design fields of the price are left untouched, so a caller
    // finds in them whatever was there before.
    if (summerDry == kNoDesignClimate)
        return;
    // Missing winter or dew point values go in as -99, and it is left to EuroventClass to judge
    // them.
    const EuroventClass::Climate climate{row.TEMPWDry.value_or(kNoDesignClimate), summerDry,
                                         row.TEMPDEWSUM.value_or(kNoDesignClimate)};
    const EuroventClass::Result design = EuroventClass::EvaluateDesignClimate(inputs, climate, first);
    price.euroventDesignClass = design.euroventClass;
    price.euroventDesignPowerRatio = design.powerRatio;
    // In a climate that does not count the recovery the design evaluation repeats the first.
    EuroventClass::Inputs designInputs = inputs;
    // Only the copy gets the winter design temperature, so that the recorded inputs match the
    // evaluation they belong to and those of the first stay unchanged.
    if (EuroventClass::CountsDesignClimate(climate))
        designInputs.temperature = climate.winterDry;
    price.euroventInputs[kDesignEvaluation] = EuroventClass::InputsOf(designInputs, recoveryAirRatio);
    price.euroventFigures[kDesignEvaluation] = EuroventClass::FiguresOf(design);
}
