#include "sections/coils/CBatteriaCondSect.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilQuotationText.h"
#include "sections/core/SectionKind.h"

namespace {

constexpr short kSteelTubePosition = 7;     // P60 and P40 tube lists: the 1.5 mm steel tube
constexpr short kAluminiumFinPosition = 4;  // the 0.20 mm aluminium fin
constexpr int kSteelTubeItem = CoilListItem::Pack(4, 1500);
constexpr int kTextDataSheet = 98017;
constexpr int kTextCondensingCoil = 102190;
constexpr int kTextCondensingProvision = 102195;

} // namespace

CBatteriaCondSect::CBatteriaCondSect(ISectionUnit* unit)
    : CTwoPhaseCoilSect(unit, kCondensingCoil, TwoPhaseCoilRow::Table::Condensing)
{
    m_row.TipoTubo = kSteelTubePosition;
    m_row.SELTUBO = kSteelTubeItem;
    m_row.TipoAletta = kAluminiumFinPosition;
    m_row.TipoPortLiq = 1;
    m_row.TIPOSELEZIONE = 1;
    m_strLayoutFile = QStringLiteral("BattRiscCondensaz.ogl");
}

QString CBatteriaCondSect::GetDescriptionValues(int marker, const QString& templ) const
{
    switch (CodeNumber(marker, templ)) {
    case 27: return FormatMinDecimals(2, m_twoPhase.TempCond);
    case 29: return FormatMinDecimals(2, m_twoPhase.Surrisc);
    case 30: return FormatMinDecimals(2, m_twoPhase.Sottoraff);
    case 33: return QString::number(m_twoPhase.PressioneCond, 'f', 1);
    case 37: return QStringLiteral("%1 - %2").arg(m_row.COLLIN, m_product.COLLOUT);
    case 38: return g_PrintLanguage.GetText(kTextDataSheet);
    default: return CBatteriaSect::GetDescriptionValues(marker, templ);
    }
}

void CBatteriaCondSect::GetShortDescription(QStringList& lines) const
{
    lines << CoilQuotationText::KindLine(*this, kTextCondensingCoil, kTextCondensingProvision);
}
