#include "ui/UnitInfoTexts.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SeriesConstants.h"
#include "ui/CInfoBarModel.h"

#include <QColor>

void UnitInfoTexts::Fill(const COffer& unit, CInfoBarModel& bar)
{
    if (unit.m_bLoading)
        return;
    bar.SetAirFlowText(AirFlowText(unit));
    bar.SetSizeText(SizeText(unit));
    bar.SetCustomerText(unit.m_header.Cliente);
    bar.SetDimensionsText(DimensionsText(unit));
    bar.SetWeightText(WeightText(unit));
    const int level = unit.HasPrice() ? unit.GetUnitPrice().ecodesignLevel : -1;
    bar.SetEcodesignText(EcodesignText(level), level > 0 ? QColor(Qt::darkGreen) : QColor(Qt::red));
}

QString UnitInfoTexts::WeightText(const COffer& unit)
{
    return unit.HasPrice() && unit.GetUnitPrice().weight > 0.0
               ? QStringLiteral("%1 kg").arg(FormatMinDecimals(1, RoundTo(1, unit.GetUnitPrice().weight)))
               : QString();
}

QString UnitInfoTexts::EcodesignText(int level)
{
    constexpr int kTextEcodesign2018 = 168041;
    constexpr int kTextEcodesign2016 = 168042;
    constexpr int kTextEcodesignNo = 168043;
    if (level < 0)
        return {};
    return g_Language.GetText(level == 2 ? kTextEcodesign2018 : level == 1 ? kTextEcodesign2016 : kTextEcodesignNo);
}

QString UnitInfoTexts::AirFlowText(const COffer& unit)
{
    const int flow = static_cast<int>(unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
    return flow < 1 ? QString() : QStringLiteral("%1 m\u00B3/h").arg(flow);
}

QString UnitInfoTexts::SizeText(const COffer& unit)
{
    const COfferteRigheRowAccessor& row = unit.m_row;
    if (row.posRipresa < 100)
        return row.NumeroMacchina >= 1 ? row.Sigla : QString();
    return row.NumeroMacchinaRip >= 1 ? row.siglaRip : QString();
}

QString UnitInfoTexts::DimensionsText(const COffer& unit)
{
    const COfferteRigheRowAccessor& row = unit.m_row;
    if (row.IDMacchina < 1)
        return {};
    const double width = unit.GetGeometry().GetInnerWidth(PartValue::kSupplyPart) + 2.0 * SeriesConstants::PanelProfileWidth(row.Serie);
    return QStringLiteral("%1x%2x%3 mm")
        .arg(FormatMinDecimals(1, width), FormatMinDecimals(1, row.AltezzaMacchina),
             FormatMinDecimals(1, unit.m_dLength));
}

QString UnitInfoTexts::UnitLetters(int position)
{
    if (position < 1)
        return {};
    if (position <= 26)
        return QString(QChar(u'A' + (position - 1)));
    const int leading = (position - 27) / 26 + 1;
    return QString(leading, QLatin1Char('A')) + QChar(u'A' + (position - 27) % 26);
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
                                       .arg(unit.m_header.PROGRS, UnitLetters(row.POSMACCHINA), row.Riferimento);
        if (row.IDOFFERRIGHE == unit.m_row.IDOfferRighe)
            selected = static_cast<int>(i);
        entries.push_back({text, row.IDOFFERRIGHE});
    }
    return entries;
}
