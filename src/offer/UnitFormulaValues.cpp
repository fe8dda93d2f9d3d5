#include "offer/UnitFormulaValues.h"

#include "offer/COffer.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SeriesConstants.h"

#include <QHash>
#include <functional>

namespace {

using Answer = std::function<std::optional<double>(const COffer&, int position)>;

// The part value `kind` of the unit's geometry (IUnitGeometry::GetPartValue) at the position.
Answer Part(int kind)
{
    return [kind](const COffer& u, int position) { return u.GetGeometry().GetPartValue(kind, position); };
}

std::optional<double> Code(std::optional<short> value)
{
    return value ? std::optional<double>(*value) : std::nullopt;
}

const QHash<QString, Answer>& Answers()
{
    static const QHash<QString, Answer> answers{
        {QStringLiteral("IDOFFER"), [](const COffer& u, int) { return u.Header().IDOffer; }},
        {QStringLiteral("IDRIGA"), [](const COffer& u, int) { return u.Row().IDOfferRighe; }},
        {QStringLiteral("IDMAC"), [](const COffer& u, int) { return u.Row().IDMacchina; }},
        {QStringLiteral("PROF"),
         [](const COffer& u, int) { return SeriesConstants::PanelProfileWidth(u.GetGeometry().GetSerie()); }},
        {QStringLiteral("OMEGA"), [](const COffer& u, int) { return SeriesConstants::CornerSize(u.GetGeometry().GetSerie()); }},
        {QStringLiteral("BASE"), Part(PartValue::kBase)},
        {QStringLiteral("ALT"), Part(PartValue::kAltezza)},
        {QStringLiteral("BASE1"), Part(PartValue::kBase1)},
        {QStringLiteral("ALT1"), Part(PartValue::kAlt1)},
        {QStringLiteral("BASEOMEGA"), [](const COffer& u, int p) { return u.GetGeometry().GetInnerWidth(p); }},
        {QStringLiteral("ALTOMEGA"), [](const COffer& u, int p) { return u.GetGeometry().GetInnerHeight(p); }},
        {QStringLiteral("TIPOESEC"), [](const COffer& u, int) { return u.Row().ESECUZIONE; }},
        {QStringLiteral("POSATT"), [](const COffer& u, int) { return u.Row().latoattacchi; }},
        {QStringLiteral("MATCARP"), [](const COffer& u, int) { return u.Row().MatEsterno; }},
        {QStringLiteral("MATINT"), [](const COffer& u, int) { return u.Row().MatInterno; }},
        {QStringLiteral("MATBAC"), [](const COffer& u, int) { return Code(u.Row().matBacinella); }},
        {QStringLiteral("MATSERR"), [](const COffer& u, int) { return Code(u.Row().PrintScaledPrn); }},
        {QStringLiteral("EXTRAMATSERRANDE"), [](const COffer& u, int) { return Code(u.Row().EXTRAMATSERRANDE); }},
        {QStringLiteral("ECO"), [](const COffer& u, int) { return Code(u.Row().ECO); }},
        {QStringLiteral("EUROVENT"), [](const COffer& u, int) { return u.Row().EUROVENT.value_or(0); }},
        // The mixing share the unit's last Eurovent evaluation read, a fraction.
        {QStringLiteral("RAPPEUROVENT"),
         [](const COffer& u, int) {
             PanelDivisionMemo::NoteUnrecordedRead();   // the price writes it
             return u.GetUnitPrice().euroventAirRatio;
         }},
        {QStringLiteral("PRESSIONESITO"), [](const COffer& u, int) { return u.GetPressure(); }},
        {QStringLiteral("FILTRIMEDI"), [](const COffer& u, int) { return u.Row().OFFERTAFILTRIMEDI.value_or(0) != 0 ? 1.0 : 0.0; }},
        {QStringLiteral("ALTITUDINE"), [](const COffer& u, int) { return u.Row().Altitudine; }},
        {QStringLiteral("ISVERT"), [](const COffer& u, int) { return u.GetGeometry().IsStacked() ? 1.0 : 0.0; }},
        {QStringLiteral("ALTITUDINE"), [](const COffer& u, int) { return u.Row().Altitudine.value_or(0.0); }},
        // The air treatment's choices and check values that the coils read.
        {QStringLiteral("CALCOLOPOST"), [](const COffer& u, int) { return u.Row().CALCOLOPOST; }},
        {QStringLiteral("VERIFICAPOST"), [](const COffer& u, int) { return u.Row().VERIFICAPOST; }},
        {QStringLiteral("TLINFREDDAVER"), [](const COffer& u, int) { return u.Row().tlinFreddaVer; }},
        {QStringLiteral("TEMPUSCITAFREDDAVER"), [](const COffer& u, int) { return u.Row().tempuscitafreddaver; }},
        // The coil targets of the last air treatment: outlet temperature (°C) or power (kW).
        {QStringLiteral("HEATCOILTEMP"), [](const COffer& u, int) { return u.GetTreatmentTargets().heatCoilTemp; }},
        {QStringLiteral("HEATCOILPOWER"), [](const COffer& u, int) { return u.GetTreatmentTargets().heatCoilPower; }},
        {QStringLiteral("HEATCOIL2TEMP"), [](const COffer& u, int) { return u.GetTreatmentTargets().heatCoil2Temp; }},
        {QStringLiteral("HEATCOIL2POWER"), [](const COffer& u, int) { return u.GetTreatmentTargets().heatCoil2Power; }},
        {QStringLiteral("COOLCOILTEMP"), [](const COffer& u, int) { return u.GetTreatmentTargets().coolCoilTemp; }},
        {QStringLiteral("COOLCOILPOWER"), [](const COffer& u, int) { return u.GetTreatmentTargets().coolCoilPower; }},
        {QStringLiteral("TEMPPOST"), [](const COffer& u, int) { return u.Row().tempPost; }},
        {QStringLiteral("POTPOST"), [](const COffer& u, int) { return u.Row().potPost; }},
        {QStringLiteral("TEMPPOST2"), [](const COffer& u, int) { return u.Row().tempPost2; }},
        {QStringLiteral("POTPOST2"), [](const COffer& u, int) { return u.Row().potPost2; }},
        {QStringLiteral("VISUALIZZAGEOMETRIA"), [](const COffer& u, int) { return u.IsGeometryShown() ? 1.0 : 0.0; }},
        // Fixed panel parameters: sheet thickness of a panel and drain-pan height, mm.
        {QStringLiteral("TEMPLIMMIN"), [](const COffer& u, int) { return u.SizeData().tempLimitMin; }},
        {QStringLiteral("TEMPLIMMAX"), [](const COffer& u, int) { return u.SizeData().tempLimitMax; }},
        {QStringLiteral("VANOTECNICO"), [](const COffer& u, int) { return u.Row().vanotecnico; }},
        {QStringLiteral("ALTFONDIDRENANTI"), [](const COffer& u, int) { return u.GetBaseFrameExtraHeight(); }},
        {QStringLiteral("ALTEZZAMACCHINA"), [](const COffer& u, int) { return u.Row().AltezzaMacchina; }},
        {QStringLiteral("FUORITUTTOUTA"), [](const COffer& u, int) { return u.SizeData().outerDimensionOption; }},
        // The damper panel of a three-damper box, mm (MACCHINE of the unit size).
        {QStringLiteral("PANNELLO3SERR"), [](const COffer& u, int) { return u.GetStructurePrices().PANNELLO3SERR; }},
        // The first panel length of the unit size and the two panel-size limits of its panel
        // type, mm, which the fan's divider profiles read.
        {QStringLiteral("PANNELLO1"), [](const COffer& u, int) { return u.GetStructurePrices().PANNELLO1; }},
        {QStringLiteral("LIMITEPANNELLO1"), [](const COffer& u, int) { return u.GetStructurePrices().PanelSizeLimit1; }},
        {QStringLiteral("LIMITEPANNELLO2"), [](const COffer& u, int) { return u.GetStructurePrices().PanelSizeLimit2; }},
        // The largest impeller a fan of the unit size may have, mm (MACCHINE of the unit size): a
        // housed fan, a plug fan, an EC plug fan, and each with a stand-by fan.
        {QStringLiteral("VENTMAX"), [](const COffer& u, int) { return u.GetStructurePrices().VENTMAX; }},
        {QStringLiteral("VENTMAXPF"), [](const COffer& u, int) { return u.GetStructurePrices().VENTMAXPF; }},
        {QStringLiteral("VENTMAXPFEC"), [](const COffer& u, int) { return u.GetStructurePrices().VENTMAXPFEC; }},
        {QStringLiteral("VENTMAXRISERVA"), [](const COffer& u, int) { return u.GetStructurePrices().VENTMAXRISERVA; }},
        {QStringLiteral("VENTMAXRISERVAPF"), [](const COffer& u, int) { return u.GetStructurePrices().VENTMAXRISERVAPF; }},
        {QStringLiteral("VENTMAXRISERVAPFE"), [](const COffer& u, int) { return u.GetStructurePrices().VENTMAXRISERVAPFE; }},
        {QStringLiteral("SPESPAN"), [](const COffer&, int) { return 1.5; }},
        {QStringLiteral("ALTBAC"), [](const COffer&, int) { return 45.0; }},
        // Design air states (°C, %) that the heat-recovery sections take as their inlet states.
        {QStringLiteral("TEMPINVESTERNA"), [](const COffer& u, int) { return u.GetWinterOutdoor().dTemp; }},
        {QStringLiteral("UMINVESTERNA"), [](const COffer& u, int) { return u.GetWinterOutdoor().dHumidity; }},
        {QStringLiteral("TEMPINVRICIR"), [](const COffer& u, int) { return u.GetWinterRecirculated().dTemp; }},
        {QStringLiteral("UMINVRICIR"), [](const COffer& u, int) { return u.GetWinterRecirculated().dHumidity; }},
        {QStringLiteral("PORTINVRICIR"), [](const COffer& u, int) { return u.GetWinterRecirculated().dAirFlow; }},
        {QStringLiteral("TEMPESTESTERNA"), [](const COffer& u, int) { return u.GetSummerOutdoor().dTemp; }},
        {QStringLiteral("UMESTESTERNA"), [](const COffer& u, int) { return u.GetSummerOutdoor().dHumidity; }},
        {QStringLiteral("TEMPESTRICIR"), [](const COffer& u, int) { return u.GetSummerRecirculated().dTemp; }},
        {QStringLiteral("UMESTRICIR"), [](const COffer& u, int) { return u.GetSummerRecirculated().dHumidity; }},
        {QStringLiteral("PORTESTRICIR"), [](const COffer& u, int) { return u.GetSummerRecirculated().dAirFlow; }},
    };
    return answers;
}

} // namespace

std::optional<double> UnitFormulaValue(const COffer& unit, const QString& name, int position)
{
    const auto it = Answers().constFind(name);
    if (it == Answers().constEnd()) {
        // The panelisation's names, while its modules describe the unit as it stands (a value of
        // an earlier layout is none, as before the first panelisation): the panelisation writes
        // them as it goes, so no division answer that reads them is kept.
        PanelDivisionMemo::NoteUnrecordedRead();
        const IUnitProductionData* production = unit.GetProductionData();
        const std::optional<double> value = production ? production->GetPanelValue(name, position) : std::nullopt;
        return value && production->IsDividedFrom(unit) ? value : std::nullopt;
    }
    return (*it)(unit, position);
}
