/*
 * Weighs a ventilation unit's internal specific fan power against its 2016 limit and grades single
 * fans by efficiency. CalcSfpIntLimit leads: it takes the recovery efficiency, nominal flow,
 * reference filter drops and filter correction, writes the limit, then has CalcSfpInt walk the
 * sections and add the supply and exhaust shares. Both write m_figures, and CalcSfpInt carries the
 * limit over, so the limit has to be written first. The reference drops are kept in the instance
 * and, by their inputs, per thread, so an instance must not be used on after its unit has changed.
 */
#include "pricing/UnitEcodesign.h"

#include "data/CCatalogue.h"
#include "offer/COffer.h"
#include "offer/EcodesignCheck.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/PartValueCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltriACella.h"
#include "sections/misc/CFiltriATasca.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryFilterBanks.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {
constexpr int kFan = 21;
constexpr int kPlate = 22;
constexpr int kWheel = 23;
constexpr int kSupply = 0;                  // part numbers of GetPartValue(kPartNumber)
constexpr int kReturn = 1;
constexpr int kFineFilterRow = 112;         // pressure-drop rows of the reference filters
constexpr int kMediumFilterRow = 101;
constexpr int kFineFilterClass = 2;         // INFOFILTRI EFFICIENZA of the reference bag cells (fine)
constexpr int kMediumFilterClass = 7;       // of the reference panel cells (medium)
constexpr int kMediumFilterPosition = 1;    // where the reference panel filter stands
constexpr double kDefaultFilterVelocity = 2.0;   // m/s when the filter has no filtering area
constexpr double kGasConstant = 287.0;           // J/(kg K), dry air
constexpr double kReferenceTemperature = 293.15; // K
constexpr double kReferenceDensity = 1.20433;    // kg/m³
// Takes the place of the exhaust share when no fan efficiency can be worked out. It lies above any
// limit Limit2016 gives for a recovery efficiency up to 100 %, so the comparison fails.
constexpr double kNoExhaustPower = 9999.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kFanPowerLimit = 30.0;          // kW
constexpr double kMinEfficiencyAbove = 63.1;     // %, from 2018
constexpr double kMinEfficiency2016Above = 56.1; // %, from 2016
constexpr double kNoSfpInt = -1.0;               // a supply-only unit without filters
constexpr int kThreeDamperBox = 8;
constexpr double kUnidirectionalLimit = 250.0;   // W/(m³/s)
constexpr double kNoFineFilter = 200.0;          // W/(m³/s) filter corrections
constexpr double kNoMediumFilter = 160.0;
constexpr double kQnomBreak = 2.0;               // m³/s
constexpr double kRecoveryReference = 67.0;      // %, 63 for run-around coils
constexpr double kRunAroundReference = 63.0;

bool IsFilterKind(int kind) { return (kind >= 9 && kind <= 14) || kind == 31; }
bool IsPlateOrWheel(const CBaseSect& s) { return s.GetKind() == kPlate || s.GetKind() == kWheel; }

CVentMandata* AsFan(CBaseSect& s) { return s.GetKind() == kFan ? dynamic_cast<CVentMandata*>(&s) : nullptr; }

// Fan system efficiency as a fraction: q p / P.
double FanEfficiency(double flow, double pressure, double power)
{
    // 3600 m³/h is 1 m³/s; at 500 Pa and 1 kW that gives 500 / 1000 = 0.5. A result of 0 means no
    // efficiency, and callers must test for it before dividing by it.
    return power > 0.0 ? flow / kSecondsPerHour * pressure / (power * kWattsPerKilowatt) : 0.0;
}
} // namespace

int UnitEcodesign::PartOf(const CBaseSect& s) const
{
    return static_cast<int>(m_unit.GetGeometry().GetPartValue(PartValue::kPartNumber, s.GetPosition()));
}

double UnitEcodesign::Flow(int part) const
{
    const int position = part == kSupply ? PartValue::kSupplyPart : PartValue::kReturnPart;
    // The cast drops the fraction, so 3600.9 m³/h counts as 3600 in the efficiencies, the nominal
    // flow and the reference drops.
    return static_cast<int>(m_unit.GetGeometry().GetPartValue(PartValue::kAirFlow, position));
}

// Stops at the first match, either a filter section standing in the part or a filter bank in a
// plate recovery. Without a minimum a filter of any grade will do, which is how ReferenceDrop
// asks; the fine and medium tests pass a grade.
bool UnitEcodesign::HasFilterIn(int part, std::optional<int> minimum) const
{
    const RecoveryFilterBanks::Bank bank = part == kSupply ? RecoveryFilterBanks::kOutdoorBank : RecoveryFilterBanks::kExhaustBank;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect* s = m_unit.GetSectionAt(i);
        if (!s)
            continue;
        const auto* filter = IsFilterKind(s->GetKind()) ? dynamic_cast<const CFiltri*>(s) : nullptr;
        if (filter && PartOf(*s) == part && (!minimum || filter->GetGrade() >= *minimum))
            return true;
        // A plate serves both air streams, so its own part number is not compared: the bank chosen
        // above tells which stream is meant. Wheels are not asked for banks.
        const auto* plate = s->GetKind() == kPlate ? dynamic_cast<const CRecuperatoreSect*>(s) : nullptr;
        if (plate && plate->FilterBanks().IsFitted(bank) && (!minimum || plate->FilterBanks().Grade(bank) >= *minimum))
            return true;
    }
    return false;
}

bool UnitEcodesign::HasFineFilter() const { return HasFilterIn(kSupply, FilterGrade::kFine); }

bool UnitEcodesign::HasMediumFilter() const { return HasFilterIn(kReturn, FilterGrade::kMedium); }

double UnitEcodesign::ReferenceDrop(int part, double flow) const
{
    // A part without a filter of its own has no reference drop, and 0 is returned before the kept
    // results are searched.
    if (!HasFilterIn(part))
        return 0.0;
    // The reference filter's drop is a figure of the catalogue and of the unit's size, face and
    // air: kept, on this thread, for the inputs it was computed from (one pricing after another
    // of a unit whose sections change asks it again and again).
    const std::vector<double> inputs = ReferenceInputs(part, flow);
    // One list per thread, so no lock is needed. It outlives the instance, which lets a new
    // UnitEcodesign for the same unit reuse a drop.
    thread_local std::vector<std::pair<std::vector<double>, double>> kept;
    // The inputs are compared exactly, value by value. The smallest change in flow or pressure
    // counts as a new case and is computed afresh.
    for (const auto& [keptInputs, drop] : kept)
        if (keptInputs == inputs)
            return drop;
    const double drop = ComputeReferenceDrop(part, flow);
    constexpr size_t kKeptDrops = 16;   // a few units and parts
    // The entry that was added first goes, however recently it was used: a 17th set of inputs
    // pushes out the first.
    if (kept.size() == kKeptDrops)
        kept.erase(kept.begin());
    kept.emplace_back(inputs, drop);
    return drop;
}

// Serves as the search key in ReferenceDrop. Whatever ComputeReferenceDrop comes to depend on has
// to be added here too, or a drop kept for other conditions would be returned.
std::vector<double> UnitEcodesign::ReferenceInputs(int part, double flow) const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    const int position = ReferencePosition(part);
    const CCatalogue& catalogue = CCatalogue::Instance();
    // The catalogue's address and revision lead the key, so drops computed from an earlier
    // revision no longer match and age out of the list.
    std::vector<double> inputs{static_cast<double>(reinterpret_cast<quintptr>(&catalogue)),
                               static_cast<double>(catalogue.Revision()),
                               static_cast<double>(part),
                               flow,
                               m_unit.GetPressure(),
                               static_cast<double>(m_unit.Row().IDMacchina),
                               static_cast<double>(geometry.GetSerie()),
                               geometry.IsStacked() ? 1.0 : 0.0,
                               geometry.GetInnerWidth(position),
                               geometry.GetInnerHeight(position)};
    for (const int value : {PartValue::kBase, PartValue::kAltezza, PartValue::kBase1, PartValue::kAlt1, PartValue::kAirFlow})
        inputs.push_back(geometry.GetPartValue(value, position));
    return inputs;
}

// Used both for the key and for placing the filter, so the face that is compared is the face that
// is laid out.
int UnitEcodesign::ReferencePosition(int part) { return part == kSupply ? PartValue::kSupplyPart : kMediumFilterPosition; }

double UnitEcodesign::ComputeReferenceDrop(int part, double flow) const
{
    // The reference filter is a filter of its own, not the unit's: the regulation's class laid
    // out in the unit's face, whatever media the unit's filters hold.
    std::unique_ptr<CFiltri> filter;
    if (part == kSupply)
        filter = std::make_unique<CFiltriATasca>(&m_unit);
    else
        filter = std::make_unique<CFiltriACella>(&m_unit);
    // Geometry and position have to be set before the catalogue data is loaded and the layout
    // chosen, since the layout depends on the face at that position.
    filter->SetUnitGeometry(&m_unit.GetGeometry());
    filter->SetPosition(ReferencePosition(part));
    if (filter->LoadCatalogData())
        filter->SelectFilterLayoutForClass(part == kSupply ? kFineFilterClass : kMediumFilterClass);
    const double area = filter->GetFilterArea();   // m²
    // Air density at site pressure and 20 °C relative to the reference density: 101325 Pa gives
    // 1.0 and 90000 Pa about 0.89.
    const double density = m_unit.GetPressure() / (kGasConstant * kReferenceTemperature) / kReferenceDensity;
    // With a ratio of 1, 7200 m³/h through 1 m² gives 2 m/s. Without an area the default velocity
    // avoids a division by zero and still allows a table lookup.
    const double velocity = area > 0.0 ? flow * density / area / kSecondsPerHour : kDefaultFilterVelocity;
    return filter->LookupPressureDrop(part == kSupply ? kFineFilterRow : kMediumFilterRow, velocity);
}

double UnitEcodesign::GetFineFilterDp() const
{
    // An empty optional means not yet asked, while 0 is a valid answer for a part without a
    // filter. That is why the optional is tested and not its value.
    if (!m_fineDrop)
        m_fineDrop = ReferenceDrop(kSupply, Flow(kSupply));
    return *m_fineDrop;
}

double UnitEcodesign::GetMediumFilterDp() const
{
    if (!m_mediumDrop)
        m_mediumDrop = ReferenceDrop(kReturn, Flow(kReturn));
    return *m_mediumDrop;
}

void UnitEcodesign::RecoveryDrops(double& supply, double& exhaust) const
{
    // Both sides start at 0, so a unit without recovery, or a side without a drop, adds nothing to
    // the SFPint.
    supply = exhaust = 0.0;
    EcodesignCheck probe;
    const bool bidirectional = probe.IsBidirectional(m_unit.GetGeometry());
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect* s = m_unit.GetSectionAt(i);
        if (!s || !s->IsValid())
            continue;
        // The first valid plate or wheel settles both sides and ends the search, replacing what
        // coils before it gave. Negative drops are raised to 0.
        if (IsPlateOrWheel(*s)) {
            // The cast is unchecked and rests on kinds 22 and 23 both being CRecuperatoreSect
            // sections. A new kind added to IsPlateOrWheel must keep to that.
            const auto& recovery = static_cast<const CRecuperatoreSect&>(*s);
            supply = std::max(0.0, recovery.GetSidePressureDrop(CRecuperatoreSect::kSupplySideDrop));
            exhaust = std::max(0.0, recovery.GetSidePressureDrop(CRecuperatoreSect::kExhaustSideDrop));
            return;
        }
        if (bidirectional && s->IsRecoveryCoil()) {
            // Each coil gives the drop of the side it works on, a later coil the last word.
            if (const double drop = s->GetRecoveryCoilPressureDrop(kSupply); drop > 0.0)
                supply = drop;
            if (const double drop = s->GetRecoveryCoilPressureDrop(kReturn); drop > 0.0)
                exhaust = drop;
        }
    }
}

double UnitEcodesign::CalcSfpInt(double fineFilterDp, double mediumFilterDp) const
{
    // The reset clears the figures of the previous run but must spare the limit, which
    // CalcSfpIntLimit has written just before calling.
    const double limit = m_figures.limit;
    m_figures = Figures();
    m_figures.limit = limit;
    double recoverySupply = 0.0;
    double recoveryExhaust = 0.0;
    RecoveryDrops(recoverySupply, recoveryExhaust);
    // An argument of 0 or less asks for the unit's own reference drop; a positive one is used as
    // given. The medium drop follows the same rule at the exhaust fan.
    const double fine = fineFilterDp > 0.0 ? fineFilterDp : GetFineFilterDp();
    bool filters = false;
    bool combined = false;           // the exhaust fan's air all goes on to the supply fan
    double supplyPower = 0.0;
    double exhaustPower = 0.0;
    double exhaustPressure = 0.0;    // Pa the exhaust fan adds for the ducts
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect* s = m_unit.GetSectionAt(i);
        if (!s)
            continue;
        // Tested before the fan check below, because that check skips the filter sections. A
        // filter in either part counts, provided the supply's drop is above 0.
        filters = filters || (IsFilterKind(s->GetKind()) && fine > 0.0);
        const CVentMandata* fan = AsFan(*s);
        if (!fan || !fan->IsValid())
            continue;
        const double power = fan->GetPowers().totalInputPower;          // kW
        const FanDutyPoint duty = fan->GetDutyPoint();
        const double pressure = duty.SelectionPressure();                 // Pa
        // The order of the sections matters here: the exhaust fan's power and pressure are known
        // only if that fan came earlier in the walk.
        if (PartOf(*s) == kSupply) {
            // Combined with an exhaust fan before it, the supply fan counts both fans' power
            // for the pressure both make.
            supplyPower = combined ? power + exhaustPower : power;
            // Example of a combined pair at 3600 m³/h: 1 kW and 300 Pa from the exhaust fan with 2
            // kW and 600 Pa from the supply fan give 900 / 3000 = 0.3.
            const double efficiency = FanEfficiency(Flow(kSupply), combined ? pressure + exhaustPressure : pressure, supplyPower);
            m_figures.supplyPower = supplyPower;
            m_figures.supplyEfficiency = efficiency;
            // Pressure drop over efficiency is the power per m³/s: recovery 100 Pa and filter 80
            // Pa at an efficiency of 0.6 give 300 W/(m³/s).
            m_figures.sfpSupply = efficiency > 0.0 ? (recoverySupply + fine) / efficiency : 0.0;
        } else {
            exhaustPower = power;
            // Kept for a supply fan later in the walk. The exhaust fan's own efficiency below uses
            // its selection pressure instead.
            exhaustPressure = duty.usefulStatic + duty.extraPressure;
            combined = combined || ExhaustJoinsSupply();
            const double medium = mediumFilterDp > 0.0 ? mediumFilterDp : GetMediumFilterDp();
            const double efficiency = FanEfficiency(Flow(kReturn), pressure, power);
            m_figures.exhaustPower = power;
            m_figures.exhaustEfficiency = efficiency;
            m_figures.sfpExhaust = efficiency > 0.0 ? (medium + recoveryExhaust) / efficiency : kNoExhaustPower;
        }
    }
    // Not stated needs all three: a supply fan drawing power, no counted filter and no exhaust
    // power. A unit without valid fans is a different case and ends with a sum of 0.
    const bool notStated = supplyPower > 0.0 && !filters && exhaustPower <= 0.0;
    m_figures.sfpInt = notStated ? kNoSfpInt : m_figures.sfpSupply + m_figures.sfpExhaust;
    return m_figures.sfpInt;
}

double UnitEcodesign::FilterCorrection() const
{
    // The corrections add up: a unit with return air and neither filter loses 200 + 160 = 360
    // W/(m³/s) of its limit.
    double correction = HasFineFilter() ? 0.0 : kNoFineFilter;
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    bool upperDeck = false;
    for (int i = 0; i < geometry.GetSectionCount(); ++i)
        upperDeck = upperDeck || geometry.GetSectionAt(i)->IsOnTop();
    // The medium filter is asked for only where there is return air, shown by a return position or
    // by a section on the upper deck.
    if ((m_unit.GetPosRipresa() != -1 || upperDeck) && !HasMediumFilter())
        correction += kNoMediumFilter;
    return correction;
}

double UnitEcodesign::Limit2016(bool bidirectional, bool runAround, double efficiency, double qnom, double filterCorrection)
{
    if (!bidirectional)
        return kUnidirectionalLimit;
    const double reference = runAround ? kRunAroundReference : kRecoveryReference;
    // Each point of efficiency above the reference is worth 30 W/(m³/s): 73 % against 67 % adds
    // 180. Below the reference the bonus turns negative.
    const double bonus = (efficiency / 100.0 - reference / 100.0) * 3000.0;
    const double low = runAround ? 1700.0 : 1200.0;    // W/(m³/s) below 2 m³/s, less 150 per m³/s
    const double high = runAround ? 1400.0 : 900.0;
    // At 1 m³/s, 73 % and no correction a plate unit gets 1200 + 180 - 150 = 1230. At 2 m³/s the
    // falling branch has lost 300 and meets the constant one, so the limit has no jump.
    return qnom < kQnomBreak ? low + bonus - 300.0 * qnom / 2.0 - filterCorrection : high + bonus - filterCorrection;
}

bool UnitEcodesign::CalcSfpIntLimit() const
{
    EcodesignCheck probe;
    const bool bidirectional = probe.IsBidirectional(m_unit.GetGeometry());
    // Stays 0 when no recovery section is found. For a bidirectional unit the bonus then falls to
    // -1890 or lower, the limit becomes negative and the check fails.
    double efficiency = 0.0;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* s = m_unit.GetSectionAt(i);
        if (!s || (!IsPlateOrWheel(*s) && !s->IsRecoveryCoil()))
            continue;
        efficiency = s->GetRecoveryEfficiency(0);
        const double reference = IsPlateOrWheel(*s) ? kRecoveryReference : kRunAroundReference;
        // A bidirectional unit below its reference efficiency fails outright, before any fan power
        // is looked at. The first recovery section found decides, as the loop ends after it.
        if (bidirectional && (efficiency <= 0.0 || efficiency < reference)) {
            m_figures.sfpInt = m_figures.limit = 0.0;
            return false;
        }
        break;
    }
    // The mean of both parts in m³/s: 3600 and 7200 m³/h give 1.5.
    const double qnom = (Flow(kReturn) / kSecondsPerHour + Flow(kSupply) / kSecondsPerHour) * 0.5;
    const double fine = GetFineFilterDp();
    const double medium = GetMediumFilterDp();
    // The run-around count is read from the probe that has just answered IsBidirectional, so that
    // call has to stay ahead of this line.
    m_figures.limit = Limit2016(bidirectional, probe.RunAroundCoilCount == 2, efficiency, qnom, FilterCorrection());
    const double sfp = CalcSfpInt(fine, medium);
    // A supply-only unit without filters has no SFPint to meet (-1); one not computed (0) fails.
    return (sfp > 0.0 || sfp == kNoSfpInt) && m_figures.limit > sfp;
}

bool UnitEcodesign::ExhaustJoinsSupply() const
{
    const auto* box = dynamic_cast<const CCamereMiscela*>(m_unit.GetSectionAt(m_unit.GetPosRipresa()));
    if (!box || box->GetKind() != kThreeDamperBox)
        return false;
    const CCamereMiscela* exhaust = box->GetExhaustDamper();
    // Without an exhaust damper part, or with one whose flow is exactly 0, no air leaves the box
    // and the level split is taken as joined.
    return !exhaust || exhaust->Air().airFlow == 0.0;
}

double UnitEcodesign::MinimumFanEfficiency(double power)
{
    // At 10 kW this gives about 56.3 %. The curve reaches about 63.1 at 30 kW, so it runs into the
    // constant smoothly. The logarithm needs a power above 0, which CheckFanEfficiencyErP ensures
    // before it calls.
    return power <= kFanPowerLimit ? 6.2 * std::log(power) + 42.0 : kMinEfficiencyAbove;
}

double UnitEcodesign::MinimumFanEfficiency2016(double power)
{
    return power <= kFanPowerLimit ? 6.2 * std::log(power) + 35.0 : kMinEfficiency2016Above;
}

int UnitEcodesign::CheckFanEfficiencyErP(const CBaseSect& fan) const
{
    const auto* section = fan.GetKind() == kFan ? dynamic_cast<const CVentMandata*>(&fan) : nullptr;
    if (!section)
        return 0;
    const FanPowers& powers = section->GetPowers();
    // The input power leads; the ErP input power steps in when the first is not above 0.
    const double power = powers.inputPower > 0.0 ? powers.inputPower : powers.erpInputPower;   // kW per fan
    if (power <= 0.0)
        return 0;
    // The fan's own efficiency: a speed control's compensation factor counts only for the fan's
    // own ErP tier, not for the ventilation unit.
    if (powers.ownEfficiency >= MinimumFanEfficiency(power))
        return 2;
    // Reached only below the stricter minimum. A 10 kW fan at 52 % misses 56.3 but passes 49.3,
    // and so gets 1.
    return powers.ownEfficiency >= MinimumFanEfficiency2016(power) ? 1 : 0;
}

int UnitEcodesign::GetFanErpYear(const CBaseSect& fan) const
{
    const auto* section = fan.GetKind() == kFan ? dynamic_cast<const CVentMandata*>(&fan) : nullptr;
    // -99 marks a section that is not a fan, apart from the years a fan section reports.
    return section ? section->GetErpYear() : -99;
}

int UnitEcodesign::SfpCategory(double sfp)
{
    constexpr double kBounds[] = {500.0, 750.0, 1250.0, 2000.0, 3000.0, 4500.0};
    int category = 1;
    for (double bound : kBounds) {
        // The bounds are exclusive: 499 is category 1 and 500 already category 2. For 1000 the
        // loop passes 500 and 750 and returns 3 at 1250.
        if (sfp < bound)
            return category;
        ++category;
    }
    return category;
}

bool UnitEcodesign::IsPlateEcodesignOn(const CBaseSect& plate) const
{
    const auto* statico = dynamic_cast<const CRecupStaticoSect*>(&plate);
    // A section that is not a CRecupStaticoSect answers false, whatever its bypass.
    return statico && statico->HasDamperBypass();
}
