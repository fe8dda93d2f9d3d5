#include "sections/coils/TwoPhaseCoilRules.h"

#include "platform/NumberUtil.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/WaterCoilRating.h"

#include <algorithm>

namespace {

constexpr int kTargetOutletTemp = 2;
constexpr int kCopperTube = 0;
constexpr int kCopperTubeAlt = 1;
constexpr int kSteelTube = 4;
constexpr int kStainlessTube = 2;
constexpr int kStainless316Tube = 3;
constexpr double kColdAirSteam = -20.0;   // °C below which steam coils take stainless tubes
constexpr double kMinAirTemp = -40.0;
constexpr int kSteamModeHigh = 1;
constexpr int kSteamModeLow = 3;
const QString kWaterDesignation = QStringLiteral("AC ");
const QString kSteamDesignation = QStringLiteral("VAP ");

bool IsCondensing(const CoilRatingRequest& q)
{
    return q.policy->coilFamily == CoilKindPolicy::kCondensingFamily;
}

// Selects the first tube of `material` in the list of the row's geometry; false when there is none.
bool SelectTubeOfMaterial(CoilSectionRow& row, int material)
{
    const std::vector<CoilListItem> tubes = CoilGeometryLists::Tubes(row.TipoBatt);
    const auto it = std::find_if(tubes.begin(), tubes.end(), [material](const CoilListItem& t) { return t.Material() == material; });
    if (it == tubes.end())
        return false;
    row.TipoTubo = static_cast<short>(it - tubes.begin() + 1);
    row.SELTUBO = it->data;
    return true;
}

// Steam runs in P60 or P40 coils with steel tubes (stainless ones for very cold air); copper
// tubes are replaced at once, as the view's fluid rule does.
int CheckSteam(CoilSectionRow& row, double pressure)
{
    if (pressure > TwoPhaseCoilRules::kSteamMaxPressure || row.Tlin > TwoPhaseCoilRules::kSteamMaxTemp ||
        row.Tgin < kMinAirTemp)
        return WaterCoilRating::kTextLiquidTemperatures;
    if (row.TipoBatt == CoilGeometryLists::kP3012 || row.TipoBatt == CoilGeometryLists::kP30)
        row.TipoBatt = CoilGeometryLists::kP60;
    const int material = CoilListItem{0, std::max(0, WaterCoilRating::TubeItem(row))}.Material();
    const bool hot = pressure > TwoPhaseCoilRules::kSteamSteelPressure || row.Tlin > TwoPhaseCoilRules::kSteamSteelTemp;
    const bool cold = row.Tgin < kColdAirSteam;
    int wanted = material;
    if (hot && material != kSteelTube)
        wanted = kSteelTube;
    else if (!hot && cold && material != kStainlessTube && material != kStainless316Tube)
        wanted = kStainlessTube;
    else if (material == kCopperTube || material == kCopperTubeAlt)
        wanted = kSteelTube;
    if (wanted != material && !SelectTubeOfMaterial(row, wanted))
        return WaterCoilRating::kTextTubeNotOffered;
    return 0;
}

int CheckCondensing(const CoilRatingRequest& q, CoilSectionRow& row)
{
    const double pressure = q.twoPhase.PressioneCond;
    const bool target = row.TipoPotenza == kTargetOutletTemp;
    if (target && row.Tgin >= q.requiredValue && pressure == 0.0)
        return WaterCoilRating::kTextTemperatures;
    if (pressure == 0.0 && row.Tlin == 0.0)
        return TwoPhaseCoilRules::kTextNoSaturation;
    if (target && q.requiredValue > row.Tlin && pressure == 0.0)
        return TwoPhaseCoilRules::kTextTargetAboveCondensing;
    if (row.MARCA != CoilGeometryLists::kMakerZod)
        return 0;
    if (row.TipoLiq == TwoPhaseCoilRules::kSteam)
        return CheckSteam(row, pressure);
    const bool wideTubes = row.TipoBatt == CoilGeometryLists::kP60 || row.TipoBatt == CoilGeometryLists::kP40;
    if (wideTubes && (row.Tlin > TwoPhaseCoilRules::kRefrigerantMaxTemp || row.Tgin < kMinAirTemp))
        return WaterCoilRating::kTextLiquidTemperatures;
    return 0;
}

int CheckDirectExpansion(const CoilRatingRequest& q, CoilSectionRow& row)
{
    const bool target = row.TipoPotenza == kTargetOutletTemp;
    if ((target && q.requiredValue >= row.Tgin) || row.Tlin > row.Tgin)
        return WaterCoilRating::kTextTemperatures;
    if (row.Tgin >= TwoPhaseCoilRules::kDxHotInlet)
        return WaterCoilRating::kTextHotInletNoFan;
    if (target && row.Tlin >= q.requiredValue)
        return WaterCoilRating::kTextTemperatures;
    if (row.Tlin >= q.twoPhase.TempCond)
        return WaterCoilRating::kTextLiquidTemperatures;
    if (row.MARCA == CoilGeometryLists::kMakerZod &&
        (row.Tlin > TwoPhaseCoilRules::kRefrigerantMaxTemp || row.Tgin < kMinAirTemp))
        return WaterCoilRating::kTextLiquidTemperatures;
    if (row.Tlin < 0.0 && row.PassoAlette < TwoPhaseCoilRules::kDxFrostPitch)
        row.PassoAlette = TwoPhaseCoilRules::kDxFrostPitch;
    return 0;
}

} // namespace

namespace TwoPhaseCoilRules {

int CheckInput(const CoilRatingRequest& q, CoilSectionRow& row)
{
    return IsCondensing(q) ? CheckCondensing(q, row) : CheckDirectExpansion(q, row);
}

void FillInput(const CoilRatingRequest& q, const CoilSectionRow& row, CoilRatingInput& in, bool fixedCircuits)
{
    const TwoPhaseSide& side = q.twoPhase;
    in.fluidCode = row.TipoLiq;
    in.coilFamily = q.policy->coilFamily;
    in.safetyMargin = row.safety;
    in.liquidInletTemp = 0.0;
    in.liquidOutletTemp = in.liquidFlow1 = in.liquidFlow3 = in.liquidFlowLh = 0.0;
    in.liquidDpMax = 0.0;
    in.glycolFamily = in.glycolPercentA = in.glycolPercentB = 0.0;
    in.sizeClassOption = 0.0;
    in.subcooling = side.Sottoraff;
    in.superheat = side.Surrisc;
    if (!IsCondensing(q)) {
        in.liquidFlow2 = 0.0;
        in.refrigerantTemp = side.TempCond;
        in.evaporatingTemp = row.Tlin;
        if (!fixedCircuits)
            in.circuits = 0.0;
        return;
    }
    in.liquidFlow2 = row.Tlout;
    if (!fixedCircuits)
        in.circuits = std::max<short>(0, side.NCimp);
    in.condensingPressure = side.PressioneCond;
    in.refrigerantTemp = side.PressioneCond != 0.0 ? 0.0 : row.Tlin;
    in.steamMode = row.TipoLiq != kSteam ? 0.0 : side.PressioneCond > kSteamModeLimit ? kSteamModeHigh : kSteamModeLow;
}

std::optional<CoilRatingInput> NextPressureRun(const CoilRatingInput& sent, const CoilRatingResults& results)
{
    if (!results.condensingPressure)
        return std::nullopt;
    const double returned = RoundTo(2, *results.condensingPressure);
    if ((sent.condensingPressure > kSteamModeLimit) == (returned > kSteamModeLimit))
        return std::nullopt;
    CoilRatingInput next = sent;
    next.condensingPressure = returned;
    next.refrigerantTemp = 0.0;
    if (next.fluidCode == kSteam)
        next.steamMode = returned > kSteamModeLimit ? kSteamModeHigh : kSteamModeLow;
    return next;
}

std::vector<int> AutomaticOrder(const CoilRatingRequest& q)
{
    if (IsCondensing(q) && q.row.TipoLiq == kSteam)
        return {CoilGeometryLists::kP60, CoilGeometryLists::kP40};
    return {CoilGeometryLists::kP3012, CoilGeometryLists::kP60, CoilGeometryLists::kP40};
}

void CopyResults(const CoilRatingRequest& q, const CoilRatingResults& r, CoilSectionRow& row, TwoPhaseSide& side)
{
    const auto v = [](const std::optional<double>& value) { return value.value_or(0.0); };
    side.Dpliqc = v(r.refrigerantPressureDrop);
    side.Surrisc = v(r.superheat);
    side.Sottoraff = v(r.subcooling);
    row.PortataLiq = row.PORTATALIQKG = v(r.liquidMassFlowKgh);
    if (!IsCondensing(q)) {
        side.PressioneCond = v(r.condensingPressure);
        side.PresEvap = v(r.evaporatingPressure);
        side.DiametroDistr = v(r.distributorDiameter);
        return;
    }
    row.Sigla.replace(kWaterDesignation, kSteamDesignation);
    side.TempCond = v(r.condensingTemp);
    side.PressioneCond = RoundTo(2, v(r.condensingPressure));
    row.Tlin = RoundTo(2, v(r.condensingTemp));
    if (r.connectionSizeInlet)
        row.COLLIN = *r.connectionSizeInlet;
}

} // namespace TwoPhaseCoilRules
