#include "sections/misc/MixingBoxQuotationRows.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxPriceItems.h"

#include <QHash>
#include <algorithm>

namespace {

using Items = MixingBoxPriceItems;

constexpr int kTextColumn = 3;
constexpr int kVelocityColumn = 15;
constexpr int kTotalColumn = 18;
constexpr int kPriceColumn = 25;
constexpr int kCodeColumn = 35;
constexpr int kOptionCodeColumn = 40;

constexpr int kDamperOpeningText = 70200;   // "Serranda (" before the count and size
constexpr int kTopWallText = 70250, kEndWallText = 70230, kSideWallText = 70240;
constexpr int kExtraDamperText = 168310;
constexpr int kExtraDamperAccessory = 268, kExtraDamperValue = 713;

// The first accessory set (the box's own damper of kinds 6 and 7) and the second (every other).
constexpr int kOwnControlAccessory = 24, kOwnControlValue = 57;
constexpr int kWithDamperValue = 51;
constexpr int kOwnJointAccessory = 23, kOwnJointValue = 55;
constexpr int kOwnMeshAccessory = 222, kOwnMeshValue = 591;
constexpr int kOwnGrilleAccessory = 22, kOwnGrilleValue = 53;
constexpr int kPartControlAccessory = 125, kPartControlValue = 326;
constexpr int kPartJointAccessory = 39, kPartJointValue = 89;
constexpr int kPartMeshAccessory = 223, kPartMeshValue = 593;
constexpr int kPartGrilleAccessory = 38, kPartGrilleValue = 87;
constexpr int kReturnControlAccessory = 126, kReturnControlValue = 328;

constexpr int kLocationTop = 93, kLocationSide = 94, kLocationFront = 229, kLocationSideOpposite = 474;

// The damper record of a box or part; reading it changes nothing.
const PanelDivisionInfo& Damper(const CCamereMiscela& part)
{
    return const_cast<CCamereMiscela&>(part).GetPanelDivision();
}

QString LocationOf(int location, const QHash<int, int>& texts)
{
    const auto it = texts.constFind(location);
    return it == texts.constEnd() ? QString() : g_PrintLanguage.GetText(it.value());
}

} // namespace

QString MixingBoxQuotationRows::CountAndVelocity(const PanelDivisionInfo& damper)
{
    const double area = MixingBoxPriceItems::Area(damper);
    const double velocity = area > 0.0 ? damper.m_dAirFlow / area / 3600.0 : 0.0;
    return QStringLiteral(" N°%1 - vel %2 m/s").arg(damper.m_nCount).arg(velocity, 0, 'f', 2);
}

const priceInfo* MixingBoxQuotationRows::Item(int index) const
{
    const std::vector<priceInfo>& items = m_box.PriceItems().Items();
    return index >= 0 && static_cast<size_t>(index) < items.size() ? &items[static_cast<size_t>(index)] : nullptr;
}

QString MixingBoxQuotationRows::Code(int index) const
{
    const priceInfo* item = Item(index);
    return item ? item->CodArt : QString();
}

int MixingBoxQuotationRows::AddRow(const QString& text)
{
    const int row = m_grid.RowCount();
    m_grid.InsertRows(row);
    m_grid.SetText(row, kTextColumn, text);
    return row;
}

void MixingBoxQuotationRows::AddAmount(int row, int column, const priceInfo& item, double quantity)
{
    m_grid.SetText(row, column, QStringLiteral("\u20AC ") + FormatCurrency(MultiplyCurrency(item.Prezzo, quantity)));
}

void MixingBoxQuotationRows::AddDamperRow(const QString& location, const CCamereMiscela& part, int item)
{
    const PanelDivisionInfo& damper = Damper(part);
    const int row = AddRow(location + QLatin1Char(' ') + damper.m_strText);
    m_grid.SetText(row, kVelocityColumn, CountAndVelocity(damper));
    if (const priceInfo* priced = Item(item)) {
        AddAmount(row, kPriceColumn, *priced, 1.0);
        m_grid.SetText(row, kCodeColumn, priced->CodArt);
    }
}

QString MixingBoxQuotationRows::OwnLocation() const
{
    switch (m_box.GetAccessoryValue(CCamereMiscela::kLocationAccessory)) {
    case 61: return g_Language.GetText(kTopWallText);
    case 63: return g_Language.GetText(kEndWallText);
    case 62:
    case 473: return g_Language.GetText(kSideWallText);
    default: return QString();
    }
}

void MixingBoxQuotationRows::AddOptionRows(const CCamereMiscela& part, int jointAccessory, int jointValue,
                                           int meshAccessory, int meshValue, int grilleAccessory, int grilleValue,
                                           int grilleItem)
{
    const PanelDivisionInfo& damper = Damper(part);
    if (part.GetAccessoryValue(jointAccessory) == jointValue)
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kFlexibleJoint).arg(MixingBoxPriceItems::JointLength(damper), 0, 'f', 2));
    if (part.GetAccessoryValue(meshAccessory) == meshValue)
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kBirdScreen) + damper.m_strText);
    if (part.GetAccessoryValue(grilleAccessory) == grilleValue) {
        const int row = AddRow(g_PrintLanguage.GetText(QuotationTexts::kRainLouvre) + damper.m_strText);
        if (grilleItem >= 0)
            m_grid.SetText(row, kOptionCodeColumn, Code(grilleItem));
    }
}

void MixingBoxQuotationRows::AddOwnOptionRows()
{
    const PanelDivisionInfo& damper = Damper(m_box);
    const int type = m_box.GetAccessoryValue(CCamereMiscela::kDamperTypeAccessory);
    if (type == CCamereMiscela::kNoDamperValue) {
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kNoDamper));
    } else {
        AddRow(g_PrintLanguage.GetText(kDamperOpeningText) + QStringLiteral("N°%1  %2)").arg(damper.m_nCount).arg(damper.m_strText));
        if (type == kWithDamperValue && m_box.GetAccessoryValue(kOwnControlAccessory) == kOwnControlValue) {
            const int row = AddRow(g_PrintLanguage.GetText(QuotationTexts::kManualControl));
            m_grid.SetText(row, kOptionCodeColumn, Code(MixingBoxPriceItems::ManualControlItem(MixingBoxPriceItems::Area(damper))));
        }
    }
    AddOptionRows(m_box, kOwnJointAccessory, kOwnJointValue, kOwnMeshAccessory, kOwnMeshValue, kOwnGrilleAccessory,
                  kOwnGrilleValue, -1);
}

void MixingBoxQuotationRows::AddPartOptionRows(const CCamereMiscela& part)
{
    const PanelDivisionInfo& damper = Damper(part);
    if (part.GetAccessoryValue(CCamereMiscela::kThreeBoxTypeAccessory) == CCamereMiscela::kThreeBoxNoDamperValue) {
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kNoPartDamper));
    } else {
        AddRow(g_PrintLanguage.GetText(kDamperOpeningText) + damper.m_strText + QLatin1Char(')'));
        if (part.GetAccessoryValue(kPartControlAccessory) == kPartControlValue) {
            const int row = AddRow(g_PrintLanguage.GetText(QuotationTexts::kManualControl));
            m_grid.SetText(row, kOptionCodeColumn, Code(MixingBoxPriceItems::ManualControlItem(MixingBoxPriceItems::Area(damper))));
        }
    }
    const int grilleItem = &part == &m_box                      ? Items::kItemOwnGrille
                           : &part == m_box.GetExhaustDamper() ? Items::kItemExhaustGrille
                                                               : Items::kItemReturnGrille;
    AddOptionRows(part, kPartJointAccessory, kPartJointValue, kPartMeshAccessory, kPartMeshValue, kPartGrilleAccessory,
                  kPartGrilleValue, grilleItem);
}

void MixingBoxQuotationRows::AddReturnRowsOfThreeDamperBox()
{
    const CCamereMiscela* ret = m_box.GetReturnDamper();
    if (!ret)
        return;
    const PanelDivisionInfo& damper = Damper(*ret);
    AddRow(g_PrintLanguage.GetText(QuotationTexts::kReturnDamperSize) + damper.m_strText);
    const int row = AddRow(g_PrintLanguage.GetText(QuotationTexts::kReturnDamper));
    m_grid.SetText(row, kVelocityColumn, CountAndVelocity(damper));
    if (const priceInfo* item = Item(Items::kItemReturnDamper)) {
        AddAmount(row, kPriceColumn, *item, 1.0);
        m_grid.SetText(row, kCodeColumn, item->CodArt);
    }
    const int recirculation = ret->GetAccessoryValue(CCamereMiscela::kRecirculationTypeAccessory);
    if (recirculation == CCamereMiscela::kNoRecirculationValue)
        return;
    const bool manual = ret->GetAccessoryValue(kReturnControlAccessory) == kReturnControlValue;
    const int index = manual ? MixingBoxPriceItems::ManualControlItem(MixingBoxPriceItems::Area(damper)) : Items::kItemReturnControl;
    const int controlRow = AddRow(manual ? g_PrintLanguage.GetText(QuotationTexts::kManualControl) : QString());
    if (const priceInfo* item = Item(index)) {
        AddAmount(controlRow, kTotalColumn, *item, damper.m_nCount);
        m_grid.SetText(controlRow, kOptionCodeColumn, item->CodArt);
    }
}

void MixingBoxQuotationRows::AddTotals()
{
    for (const auto& [text, index] : {std::pair{QuotationTexts::kTotalJoints, int(Items::kItemJoints)},
                                      std::pair{QuotationTexts::kTotalBirdScreens, int(Items::kItemBirdMesh)},
                                      std::pair{QuotationTexts::kTotalLouvres, int(Items::kItemOwnGrille)}}) {
        const int row = AddRow(g_PrintLanguage.GetText(text));
        if (const priceInfo* item = Item(index)) {
            AddAmount(row, kTotalColumn, *item, item->Qta);
            m_grid.SetText(row, kOptionCodeColumn, item->CodArt);
        }
    }
}

void MixingBoxQuotationRows::Write()
{
    m_box.GetAccessoryRows(m_grid);
    const PanelDivisionInfo& own = Damper(m_box);
    AddRow(g_PrintLanguage.GetText(QuotationTexts::kDampers) + m_box.MaterialText(own.m_nDamperType));
    const CCamereMiscela* ret = m_box.GetReturnDamper();
    const CCamereMiscela* exhaust = m_box.GetExhaustDamper();
    switch (m_box.GetKind()) {
    case kMixingBox1:
        AddDamperRow(OwnLocation(), m_box, Items::kItemOwnDamper);
        if (m_box.GetAccessoryValue(kExtraDamperAccessory) == kExtraDamperValue)
            AddRow(g_Language.GetText(kExtraDamperText));
        break;
    case kMixingBox2:
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kOutdoorAir));
        AddDamperRow(OwnLocation(), m_box, Items::kItemOwnDamper);
        AddOwnOptionRows();
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kReturnAir));
        if (ret) {
            AddDamperRow(LocationOf(ret->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory),
                                    {{kLocationTop, QuotationTexts::kReturnDamperTop},
                                     {kLocationSide, QuotationTexts::kReturnDamperSide},
                                     {kLocationSideOpposite, QuotationTexts::kReturnDamperOpposite}}),
                         *ret, Items::kItemReturnDamper);
            AddPartOptionRows(*ret);
        }
        break;
    case kMixingBox3:
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kOutdoorAir));
        AddDamperRow(LocationOf(m_box.GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory),
                                {{kLocationTop, QuotationTexts::kOutdoorDamperTop},
                                 {kLocationSide, QuotationTexts::kOutdoorDamperSide},
                                 {kLocationFront, QuotationTexts::kOutdoorDamperFront},
                                 {kLocationSideOpposite, QuotationTexts::kOutdoorDamperOpposite}}),
                     m_box, Items::kItemOwnDamper);
        AddPartOptionRows(m_box);
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kReturnAir));
        AddReturnRowsOfThreeDamperBox();
        AddRow(g_PrintLanguage.GetText(QuotationTexts::kExhaustAir));
        if (exhaust) {
            AddDamperRow(LocationOf(exhaust->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory),
                                    {{kLocationTop, QuotationTexts::kExhaustDamperTop},
                                     {kLocationSide, QuotationTexts::kExhaustDamperSide},
                                     {kLocationFront, QuotationTexts::kExhaustDamperFront},
                                     {kLocationSideOpposite, QuotationTexts::kExhaustDamperOpposite}}),
                         *exhaust, Items::kItemExhaustDamper);
            AddPartOptionRows(*exhaust);
        }
        break;
    default:
        break;
    }
    AddTotals();
    if (const QString sheetMetal = QuotationTexts::SheetMetalRow(QuotationTexts::kSheetMetalCapital, m_box.GetSheetMetalTotal());
        !sheetMetal.isEmpty())
        AddRow(sheetMetal);
}
