#include "app/SampleOffer.h"

#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "platform/NumberUtil.h"
#include "pricing/UnitCosting.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CMultizonaSect.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sizing/MachineSizeReader.h"

#include <algorithm>

namespace {

constexpr short kTargetOutletTemp = 2;   // TipoPotenza: the coil is rated for its air outlet temperature

// One coil's design point as the user enters it in its view: inlet air, target outlet, liquid.
struct CoilPoint
{
    double inletTemp;    // °C
    double inletRh;      // %
    double outletTemp;   // °C
    double liquidIn;     // °C (the saturation temperature of a condensing or direct-expansion coil)
    double liquidOut;    // °C (water coils)
};

// A demo unit of the sample: its size, air flow, sections in order and the coils' design points
// by the kind of the coil (a multizone's coils by its hot and cold deck).
struct UnitRecipe
{
    const char* reference;   // at most the 80 characters of the unit row's reference
    int size;            // IDMACCHINA of the demo line
    int airFlow;         // m³/h
    int returnFlow;      // m³/h of the return part, which the sections before a recuperator form; 0 none
    std::vector<int> kinds;
};

const std::vector<UnitRecipe>& Recipes()
{
    // Face velocities: DEMO 12 (1230 x 770 mm) at 8000 m³/h 2.35 m/s, DEMO 10 (1020 x 630 mm)
    // at 4500 m³/h 1.95 m/s, within the coil rater's 3.0 m/s. The first unit takes all outdoor air
    // and returns 7200 m³/h (2.11 m/s) through its own filter and fan to the plate recuperator.
    static const std::vector<UnitRecipe> recipes{
        {"UTA 1 - Sale operatorie: recupero, riscaldamento, raffreddamento, vapore", 12, 8000, 7200,
         {kCellFilter, kFan, kPlateRecovery, kCellFilter, kBagFilter, kHeatingCoil, kCoolingCoil, kSteamHumidifier,
          kFan}},
        {"UTA 2 - Uffici: batteria elettrica, filtri assoluti", 10, 4500, 0,
         {kCellFilter, kElectricCoil, kFan, kAbsoluteFilter}},
        {"UTA 3 - Laboratori: batteria a vapore, espansione diretta, filtri a carbone", 10, 4500, 0,
         {kMixingBox2, kCarbonFilter, kCondensingCoil, kEvaporatingCoil, kFan}},
        {"UTA 4 - Zone: filtri a tasche, riscaldamento", 10, 3000, 0, {kMixingBox1, kCellBagFilter, kHeatingCoil, kFan}},
    };
    return recipes;
}

// The design points of the demo coils, by kind: winter heating from 5 °C, summer cooling from
// 30 °C, a steam coil from -5 °C, a direct-expansion coil evaporating at 4 °C.
CoilPoint PointOf(int kind)
{
    switch (kind) {
    case kCoolingCoil: return {30.0, 50.0, 14.0, 7.0, 12.0};
    case kCondensingCoil: return {-5.0, 80.0, 25.0, 110.0, 0.0};
    case kEvaporatingCoil: return {28.0, 50.0, 14.0, 4.0, 0.0};
    default: return {5.0, 60.0, 22.0, 80.0, 70.0};
    }
}

bool Fail(QString& error, const UnitRecipe& recipe, const QString& what)
{
    error = QStringLiteral("%1: %2").arg(QString::fromUtf8(recipe.reference), what);
    return false;
}

bool RateCoil(CBatteriaSect& coil, QString& why)
{
    const CoilPoint p = PointOf(coil.GetKind());
    CoilSectionRow row = coil.Row();
    row.TIPOSELEZIONE = 0;
    row.TipoPotenza = kTargetOutletTemp;
    row.Tgin = p.inletTemp;
    row.Umgin = p.inletRh;
    row.Tlin = p.liquidIn;
    if (p.liquidOut > 0.0)
        row.Tlout = p.liquidOut;
    coil.SetInputs(row, p.outletTemp);
    const CoilRatingOutcome outcome = coil.Rate(AppCoilRatingEngine::Instance());
    if (!outcome.IsAccepted())
        why = QStringLiteral("the coil %1 is not rated (text %2)")
                  .arg(coil.GetName())
                  .arg(outcome.messages.empty() ? 0 : outcome.messages.front().textId);
    return outcome.IsAccepted();
}

bool SelectRecovery(CRecuperatoreSect& recovery, const COffer& unit, QString& why)
{
    // The sample's recovery keeps the dampers the program gives a new one: its unit takes all its
    // air from outdoors, so no recirculation damper.
    RecoveryInputs inputs = recovery.GetInputs();
    if (inputs.PORTESTERNA <= 0.0)
        inputs.PORTESTERNA = unit.Row().Portata;   // a unit without parts of its own: its supply flow
    if (inputs.PORTESPULSA <= 0.0)
        inputs.PORTESPULSA = unit.Row().portatarip > 0 ? unit.Row().portatarip : inputs.PORTESTERNA;
    recovery.SetInputs(inputs);
    const RecoverySelection selection = recovery.Calculate();
    if (!recovery.ApplySolution(selection, selection.AutomaticChoice())) {
        why = QStringLiteral("no exchanger for %1").arg(recovery.GetName());
        return false;
    }
    return true;
}

bool SizeSteam(CUmidifVapore& steam, QString& why)
{
    if (steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer) != 0) {
        why = QStringLiteral("the steam producer is not offered");
        return false;
    }
    steam.SetInletAir(22.0, 20.0);
    steam.SetPageInputs({30.0 /* kg/h */, CUmidifVapore::kListBrand, steam.GetControl(), steam.GetVoltage()});
    return steam.Calculate(why);
}

bool ChooseHeater(CBatteriaElettricaSect& heater, QString& why)
{
    const int refused = heater.SetInletAir(5.0, 60.0);
    const auto& heaters = heater.AvailableHeaters();
    const int chosen = refused == 0 && !heaters.empty() ? heater.SelectHeater(static_cast<int>(heaters.size() / 2)) : -1;
    if (chosen != 0)
        why = QStringLiteral("no electric heater for the size");
    return chosen == 0;
}

// The first fan of the selection of `maker`'s fans of `fanType` that can be fitted.
bool ChooseFanOf(CVentMandata& fan, FanMaker maker, int fanType, QString& why)
{
    if (fan.SetAccessoryValue(CVentMandata::kFanTypeAccessory, fanType) != 0) {
        why = QStringLiteral("the fan type %1 is not offered").arg(fanType);
        return false;
    }
    FanSectionSettings settings = fan.GetSettings();
    settings.maker = maker;
    settings.usefulStatic = 250.0;   // Pa for the ducts
    fan.SetSettings(settings);
    const std::vector<FanSelectionRow> rows = fan.SelectFans(CMakerEngines::App(), why);
    QStringList messages;
    for (const FanSelectionRow& row : rows)
        if (fan.ChooseFan(row.fan, messages))
            return true;
    if (why.isEmpty())
        why = QStringLiteral("no fan of the selection can be fitted: ") + messages.join(QStringLiteral("; "));
    return false;
}

// A housed, belt-driven fan of the demo's maker; where the unit's drops ask more pressure than
// those reach, an EC plug fan.
bool ChooseFan(CVentMandata& fan, QString& why)
{
    return ChooseFanOf(fan, FanMaker::Gebhardt, FanDutyPoint::kHousedFan, why) ||
           ChooseFanOf(fan, FanMaker::EbmPapst, FanDutyPoint::kPlugFan, why);
}

// Each section calculated as its view calculates it; the fans come last (Build).
bool Calculate(CBaseSect& section, COffer& unit, QString& why)
{
    if (auto* zone = dynamic_cast<CMultizonaSect*>(&section))
        return RateCoil(zone->HotCoil(), why) && RateCoil(zone->ColdCoil(), why);
    if (auto* heater = dynamic_cast<CBatteriaElettricaSect*>(&section))
        return ChooseHeater(*heater, why);
    if (auto* coil = dynamic_cast<CBatteriaSect*>(&section))
        return RateCoil(*coil, why);
    if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(&section))
        return SelectRecovery(*recovery, unit, why);
    if (auto* steam = dynamic_cast<CUmidifVapore*>(&section))
        return SizeSteam(*steam, why);
    return true;
}

bool Size(COffer& unit, CDBCmdBase& catalogue, const UnitRecipe& recipe, QString& why)
{
    std::vector<MachineSizeRow> sizes;
    if (!MachineSizeReader::Read(catalogue, sizes, why))
        return false;
    const auto size = std::find_if(sizes.begin(), sizes.end(),
                                   [&recipe](const MachineSizeRow& s) { return s.idMacchina == recipe.size; });
    if (size == sizes.end()) {
        why = QStringLiteral("the demo line has no size %1").arg(recipe.size);
        return false;
    }
    unit.EditRow([&recipe](COfferteRigheRowAccessor& row) {
        row.Portata = recipe.airFlow;
        row.portatarip = recipe.returnFlow;   // the return part a recuperator makes takes the size with it
    });
    unit.ApplyMachineSize({*size, recipe.airFlow / 3600.0 / (size->b1 * size->h1 / 1.0e6)});
    unit.FinishSizing();
    unit.ResetAirTreatment();
    unit.UpdateAirStates();
    return unit.SetMachine(recipe.size);
}

bool BuildUnit(const UnitRecipe& recipe, CDBCmdBase& catalogue, COffer& unit, QString& error)
{
    QString why;
    unit.Reset(true);
    unit.EditHeader([](COfferteRowAccessor& header) {
        header.Cliente = QStringLiteral("Cliente dimostrativo S.r.l.");
        header.Riferimento = QStringLiteral("Offerta di esempio (dati dimostrativi)");
        header.LOCALITA = QStringLiteral("Verona");
        header.Oper = QStringLiteral("User");   // the operator a new installation starts with
    });
    unit.EditRow([&recipe](COfferteRigheRowAccessor& row) { row.Riferimento = QString::fromUtf8(recipe.reference); });
    if (!Size(unit, catalogue, recipe, why))
        return Fail(error, recipe, why);
    for (int kind : recipe.kinds)
        if (!unit.AddSection(kind, -1))
            return Fail(error, recipe, QStringLiteral("section kind %1 cannot be added").arg(kind));
    unit.ValidateSections(false);   // new sections take the unit's states and flows
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (!Calculate(*unit.GetSectionAt(i), unit, why))
            return Fail(error, recipe, why);
    // The fans take their duty points once the automatic sections are in place.
    if (UnitRecalculation(unit).RecalculateUnit() != UnitRecalculation::Outcome::Done)
        return Fail(error, recipe, QStringLiteral("the full recalculation did not end"));
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (auto* fan = dynamic_cast<CVentMandata*>(unit.GetSectionAt(i)); fan && !ChooseFan(*fan, why))
            return Fail(error, recipe, why);
    if (UnitRecalculation(unit).RecalculateUnit() != UnitRecalculation::Outcome::Done || !UnitCosting::PriceUnit(unit))
        return Fail(error, recipe, QStringLiteral("not priced: ") + unit.GetUnitPrice().error);
    unit.EditRow([&unit](COfferteRigheRowAccessor& row) { row.PREZZOPREC = CurrencyToDouble(unit.GetUnitPrice().total); });
    return true;
}

} // namespace

namespace SampleOffer {

bool Build(CDBCmdBase& catalogue, std::vector<std::unique_ptr<COffer>>& units, QString& error)
{
    units.clear();
    for (const UnitRecipe& recipe : Recipes()) {
        auto unit = std::make_unique<COffer>();
        if (!BuildUnit(recipe, catalogue, *unit, error))
            return false;
        units.push_back(std::move(unit));
    }
    return true;
}

} // namespace SampleOffer
