#include "ui/UnitInfoTexts.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/UnitPlaceLetters.h"
#include "platform/NumberUtil.h"
#include "sections/core/PartValueCodes.h"
#include "ui/CInfoBarModel.h"

#include <QColor>

void UnitInfoTexts::Fill(const COffer& unit, CInfoBarModel& bar)
{
    if (unit.m_bLoading)
        return;
    bar.SetAirFlowText(AirFlowText(unit));
    bar.SetSizeText(SizeText(unit));
    bar.SetCustomerText(unit.Header().Cliente);
    bar.SetDimensionsText(DimensionsText(unit));
    bar.SetWeightText(WeightText(unit));
    FillEcodesign(unit, bar);
}

QString UnitInfoTexts::WeightText(const COffer& unit)
{
    return unit.HasPrice() && unit.GetUnitPrice().weight > 0.0
               ? QStringLiteral("%1kg").arg(unit.GetUnitPrice().weight, 0, 'f', 0)
               : QString();
}

// Only a unit with the Ecodesign option whose sections are all valid shows the item, with the
// figures of its last costing: green when SFPint is within its 2018 limit, dark red when not
// (an SFPint that was not computed never is), the figures once SFPint is known.
void UnitInfoTexts::FillEcodesign(const COffer& unit, CInfoBarModel& bar)
{
    if (unit.Row().ECO.value_or(0) == 0 || !unit.AllSectionsValid()) {
        bar.SetEcodesignText(QString(), QColor());
        return;
    }
    const double sfp = unit.HasPrice() ? unit.GetUnitPrice().sfpInt : 0.0;
    const double limit = unit.GetUnitPrice().sfpIntLimit;
    const bool passes = sfp > 0.0 && RoundTo(2, sfp) <= RoundTo(2, limit);
    const QString text = sfp > 0.0 ? QStringLiteral("SFPINT2018 %1 W/(m\u00B3/s) - LIM. : %2").arg(sfp, 0, 'f', 2).arg(limit, 0, 'f', 2)
                                   : QString();
    bar.SetEcodesignText(text, passes ? QColor(0, 128, 0) : QColor(128, 0, 0));
}

QString UnitInfoTexts::AirFlowText(const COffer& unit)
{
    const int flow = static_cast<int>(unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
    return flow < 1 ? QString() : QStringLiteral("%1 m\u00B3/h").arg(flow);
}

QString UnitInfoTexts::SizeText(const COffer& unit)
{
    const COfferteRigheRowAccessor& row = unit.Row();
    if (row.posRipresa < 100)
        return row.NumeroMacchina >= 1 ? row.Sigla : QString();
    return row.NumeroMacchinaRip >= 1 ? row.siglaRip : QString();
}

QString UnitInfoTexts::DimensionsText(const COffer& unit)
{
    const COfferteRigheRowAccessor& row = unit.Row();
    if (row.IDMacchina < 1)
        return {};
    return QStringLiteral("%1x%2x%3 mm")
        .arg(FormatMinDecimals(1, unit.GetMachineWidth()), FormatMinDecimals(1, row.AltezzaMacchina),
             FormatMinDecimals(1, unit.GetLength()));
}

std::vector<UnitInfoTexts::ComboEntry> UnitInfoTexts::ComboEntries(const COffer& unit, int& selected)
{
    std::vector<ComboEntry> entries;
    selected = -1;
    for (size_t i = 0; i < unit.m_unitRows.size(); ++i) {
        const RigheOffertaS& row = unit.m_unitRows[i];
        const QString text = unit.m_bTemplateMode
                                 ? QStringLiteral("TMP%1 - %2").arg(i).arg(row.Riferimento)
                                 : QStringLiteral("%1/%2 - %3")
                                       .arg(unit.Header().PROGRS, UnitPlaceLetters::Of(row.POSMACCHINA), row.Riferimento);
        if (row.IDOFFERRIGHE == unit.Row().IDOfferRighe)
            selected = static_cast<int>(i);
        entries.push_back({text, row.IDOFFERRIGHE});
    }
    return entries;
}
