#include "sections/coils/CBatteriaEvapSect.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilQuotationText.h"
#include "sections/core/SectionKind.h"

#include <QHash>

namespace {

constexpr int kTextDataSheet = 98014;
constexpr double kLitresPerCubicMetre = 1000.0;
constexpr int kTextDxCoil = 102180;
constexpr int kTextDxProvision = 102185;

// The drop eliminator's name in the description line, by its code (code 1 and unknown codes:
// no name).
int EliminatorTextOf(int code)
{
    static const QHash<int, int> texts{{2, 98150}, {3, 98165}, {4, 98170}, {6, 98180}, {16, 98152}, {17, 98181}};
    return texts.value(code, 0);
}

} // namespace

CBatteriaEvapSect::CBatteriaEvapSect(ISectionUnit* unit)
    : CTwoPhaseCoilSect(unit, kEvaporatingCoil, TwoPhaseCoilRow::Table::Evaporating)
{
    m_twoPhase.TempCond = kDefaultCondensingTemp;
    m_twoPhase.Surrisc = kDefaultSuperheat;
    m_twoPhase.Sottoraff = kDefaultSubcooling;
    m_row.TipoPortLiq = 1;
    m_row.TIPOSELEZIONE = 1;
    m_strLayoutFile = QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl");
}

QString CBatteriaEvapSect::GetDescriptionValues(int marker, const QString& templ) const
{
    switch (CodeNumber(marker, templ)) {
    case 26: return QString::number(m_product.COLLOUT.toDouble(), 'f', 0);
    case 27: return FormatMinDecimals(2, m_row.Tlin);
    case 28: return FormatMinDecimals(2, m_twoPhase.TempCond);
    case 29: return FormatMinDecimals(2, m_twoPhase.Surrisc);
    case 30: return FormatMinDecimals(2, m_twoPhase.Sottoraff);
    case 32: return FormatMinDecimals(2, m_twoPhase.Dpliqc);
    case 34: return QString::number(m_dPortataAria, 'f', 0);
    case 38: return g_PrintLanguage.GetText(kTextDataSheet);
    case 271: return QString::number(m_row.RappST, 'f', 2);
    case 281: return QString::number(m_product.VolumeInterno * kLitresPerCubicMetre, 'f', 1);
    default: return CBatteriaSect::GetDescriptionValues(marker, templ);
    }
}

void CBatteriaEvapSect::GetShortDescription(QStringList& lines) const
{
    lines << CoilQuotationText::KindLine(*this, kTextDxCoil, kTextDxProvision);
    if (m_row.Separatore != 0)
        lines << CoilQuotationText::EliminatorLine(EliminatorTextOf(m_row.Separatore));
}
