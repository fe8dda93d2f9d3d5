// The mixing box's price items: the manual control chosen by damper area, the joint length and
// the size-class code worked by hand; on the demo archive, dampers priced from the unit's
// damper grids (a fake grid here), equal dampers merged into one item, a damper without a grid
// row or without grids at all making the price invalid with the reason, and no joint priced for
// a box without a damper.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "sections/core/IPartPrices.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxPriceItems.h"
#include "sections/misc/MixingBoxQuotationRows.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

struct AreaCase
{
    const char* name;
    double area;   // m²
    int item;
};

class ManualControlItemTest : public ::testing::TestWithParam<AreaCase>
{
};

} // namespace

TEST_P(ManualControlItemTest, FollowsTheDamperArea)
{
    EXPECT_EQ(MixingBoxPriceItems::ManualControlItem(GetParam().area), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(
    AreaLimits, ManualControlItemTest,
    ::testing::Values(AreaCase{"HalfASquareMetreIsSmall", 0.5, MixingBoxPriceItems::kItemControlSmall},
                      AreaCase{"AboveHalfIsMedium", 0.6, MixingBoxPriceItems::kItemControlMedium},
                      AreaCase{"ExactlyOnePointTwoIsMedium", 1.2, MixingBoxPriceItems::kItemControlMedium},
                      AreaCase{"AboveOnePointTwoIsLarge", 1.3, MixingBoxPriceItems::kItemControlLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixingBoxPriceRules, JointAndSizeClass)
{
    // hand calculation: a 1000 x 500 mm damper is framed by (1000 + 500) x 2 = 3000 mm of joint
    EXPECT_DOUBLE_EQ(MixingBoxPriceItems::JointLength(PanelDivisionInfo(QStringLiteral("500x1000"))), 3.0);
    EXPECT_EQ(MixingBoxPriceItems::SizeClassCode(7), QStringLiteral("ACC05A"));
    EXPECT_EQ(MixingBoxPriceItems::SizeClassCode(8), QStringLiteral("ACC05B"));
    EXPECT_EQ(MixingBoxPriceItems::SizeClassCode(14), QStringLiteral("ACC05B"));
    EXPECT_EQ(MixingBoxPriceItems::SizeClassCode(15), QStringLiteral("ACC05C"));
}

namespace {

// A damper grid of one price for every damper, or of none.
class FakeDamperGrid : public IPartPrices
{
public:
    int GetDamperMaterial() const override { return 1; }
    Currency GetDamperPrice(int, const PanelDivisionInfo&, double, double, QString& reason) const override
    {
        ++calls;
        if (!priced) {
            reason = QStringLiteral("no grid row in the fake");
            return Currency::Invalid();
        }
        return Currency(100, 0);
    }
    bool priced = true;
    mutable int calls = 0;
};

class MixingBoxPriceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 5, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
        m_unit.SetPartPrices(&m_grid);
    }

    CCamereMiscela* Add(int kind)
    {
        auto* box = static_cast<CCamereMiscela*>(m_unit.AddSection(kind, -1));
        if (box)
            box->CheckSection(false);
        return box;
    }

    static const priceInfo& Item(CCamereMiscela& box, int index)
    {
        return box.PriceItems().Items()[static_cast<size_t>(index)];
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
    FakeDamperGrid m_grid;
};

} // namespace

TEST_F(MixingBoxPriceTest, AOneDamperBoxPricesItsDamperFromTheGrid)
{
    CCamereMiscela* box = Add(kMixingBox1);
    ASSERT_NE(box, nullptr);
    const Currency price = box->CalcPrice();
    ASSERT_FALSE(price.IsInvalidPrice()) << box->GetPriceError().toStdString();
    const int count = box->GetPanelDivision().m_nCount;
    ASSERT_GT(count, 0);
    EXPECT_EQ(Item(*box, MixingBoxPriceItems::kItemOwnDamper).Prezzo, Currency(100, 0));
    EXPECT_DOUBLE_EQ(Item(*box, MixingBoxPriceItems::kItemOwnDamper).Qta, count);
    EXPECT_GE(price, MultiplyCurrency(Currency(100, 0), count));
    EXPECT_EQ(box->PriceItems().Items().size(), size_t(MixingBoxPriceItems::kItemCount));
}

TEST_F(MixingBoxPriceTest, EqualDampersOfATwoDamperBoxShareOneItem)
{
    CCamereMiscela* box = Add(kMixingBox2);
    ASSERT_NE(box, nullptr);
    box->SetSizingFlow(4000.0);
    box->GetReturnDamper()->SetSizingFlow(4000.0);
    ASSERT_FALSE(box->CalcPrice().IsInvalidPrice()) << box->GetPriceError().toStdString();
    const PanelDivisionInfo& own = box->GetPanelDivision();
    const PanelDivisionInfo& ret = box->GetReturnDamper()->GetPanelDivision();
    if (own.m_strText != ret.m_strText)
        GTEST_SKIP() << "the demo sizing gives the two dampers different sizes: " << own.m_strText.toStdString() << ", "
                     << ret.m_strText.toStdString();
    EXPECT_DOUBLE_EQ(Item(*box, MixingBoxPriceItems::kItemOwnDamper).Qta, own.m_nCount + ret.m_nCount);
    EXPECT_DOUBLE_EQ(Item(*box, MixingBoxPriceItems::kItemReturnDamper).Qta, 0.0);
}

TEST_F(MixingBoxPriceTest, AThreeDamperBoxPricesEveryDamperOnce)
{
    CCamereMiscela* box = Add(kMixingBox3);
    ASSERT_NE(box, nullptr);
    const Currency price = box->CalcPrice();
    ASSERT_FALSE(price.IsInvalidPrice()) << box->GetPriceError().toStdString();
    double dampers = 0.0;
    for (int item : {MixingBoxPriceItems::kItemOwnDamper, MixingBoxPriceItems::kItemReturnDamper,
                     MixingBoxPriceItems::kItemExhaustDamper})
        dampers += Item(*box, item).Qta;
    double expected = 0.0;
    for (const PanelDivisionInfo* d : box->GetTestDampers())
        expected += d->m_nCount;
    EXPECT_DOUBLE_EQ(dampers, expected);
    EXPECT_EQ(m_grid.calls, 3);
}

TEST_F(MixingBoxPriceTest, ADamperWithoutAGridPriceMakesThePriceInvalidWithTheReason)
{
    m_grid.priced = false;
    CCamereMiscela* box = Add(kMixingBox1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->CalcPrice().IsInvalidPrice());
    EXPECT_TRUE(box->GetPriceError().contains(QStringLiteral("no grid row in the fake"))) << box->GetPriceError().toStdString();
    m_unit.SetPartPrices(nullptr);
    m_grid.priced = true;
    EXPECT_TRUE(box->CalcPrice().IsInvalidPrice());
}

TEST_F(MixingBoxPriceTest, ABoxWithoutADamperPricesNoJoint)
{
    constexpr int kFlexibleJoint = 23;
    constexpr int kWithJoint = 55;
    CCamereMiscela* box = Add(kMixingBox1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->SetAccessoryValue(CCamereMiscela::kDamperTypeAccessory, CCamereMiscela::kNoDamperValue), 0);
    box->SetAccessoryValue(kFlexibleJoint, kWithJoint);
    ASSERT_FALSE(box->CalcPrice().IsInvalidPrice()) << box->GetPriceError().toStdString();
    EXPECT_DOUBLE_EQ(Item(*box, MixingBoxPriceItems::kItemOwnDamper).Qta, 0.0);
    EXPECT_DOUBLE_EQ(Item(*box, MixingBoxPriceItems::kItemJoints).Qta, 0.0);
    EXPECT_EQ(m_grid.calls, 0);
}

namespace {

// The first row of the quotation grid whose text starts with `text`; -1 when none.
int RowWith(const SheetGrid& grid, const QString& text)
{
    for (int row = 0; row < grid.RowCount(); ++row)
        if (grid.Text(row, 3).startsWith(text))
            return row;
    return -1;
}

} // namespace

// The box in the printed offer: its short description by kind and damper material, its quotation
// rows (dampers with count and face velocity, totals, carpentry) and its carpentry item.

TEST(MixingBoxRowsRules, VelocityIsTheDampersFlowThroughItsFace)
{
    // hand calculation: 3600 m³/h through a 1000 x 500 mm face = 1 m³/s / 0.5 m² = 2.00 m/s
    PanelDivisionInfo damper(QStringLiteral("500x1000"));
    damper.m_nCount = 1;
    damper.m_dAirFlow = 3600.0;
    EXPECT_EQ(MixingBoxQuotationRows::CountAndVelocity(damper), QStringLiteral(" N°1 - vel 2.00 m/s"));
}

TEST_F(MixingBoxPriceTest, ShortDescriptionByKind)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    QStringList one, two, three;
    CCamereMiscela* first = Add(kMixingBox1);
    CCamereMiscela* second = Add(kMixingBox2);
    ASSERT_TRUE(first && second);
    first->GetShortDescription(one);
    second->GetShortDescription(two);
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].startsWith(QStringLiteral("Camera di miscela con una serranda")));
    EXPECT_EQ(two, (QStringList{QStringLiteral("Camera di miscela con due serrande"), QStringLiteral("Serrande in lamiera zincata")}));
    COffer other;
    ASSERT_TRUE(DemoUnitSize::Choose(other, m_archive.Databases().m_dbMacchine, 5, 8000));
    other.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    auto* box3 = static_cast<CCamereMiscela*>(other.AddSection(kMixingBox3, -1));
    ASSERT_NE(box3, nullptr);
    box3->GetShortDescription(three);
    EXPECT_EQ(three, (QStringList{QStringLiteral("Camera di miscela con tre serrande"), QString()}));
}

TEST_F(MixingBoxPriceTest, QuotationRowsShowTheDampersAndTotals)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    CCamereMiscela* box = Add(kMixingBox2);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->CalcPrice().IsInvalidPrice()) << box->GetPriceError().toStdString();
    const priceInfo& carpentry = box->PriceItems().Items()[MixingBoxPriceItems::kItemCarpentry];
    EXPECT_GE(carpentry.Qta, 1.0);
    EXPECT_FALSE(carpentry.Prezzo.IsInvalidPrice());

    SheetGrid grid;
    box->GetQuotationRows(grid, 0);
    const int header = RowWith(grid, QStringLiteral("SERRANDE "));
    ASSERT_GE(header, 0);
    EXPECT_EQ(grid.Text(header + 1, 3), QStringLiteral("Aria esterna"));
    const int own = header + 2;
    EXPECT_TRUE(grid.Text(own, 3).endsWith(box->GetPanelDivision().m_strText));
    EXPECT_EQ(grid.Text(own, 15), MixingBoxQuotationRows::CountAndVelocity(box->GetPanelDivision()));
    EXPECT_EQ(grid.Text(own, 25), QStringLiteral("\u20AC ") + FormatCurrency(Currency(100, 0)));
    EXPECT_GE(RowWith(grid, QStringLiteral("Ripresa")), own);
    EXPECT_GE(RowWith(grid, QStringLiteral("Totale giunti antivibranti")), 0);
    EXPECT_GE(RowWith(grid, QStringLiteral("Totale griglie")), 0);
    // The return part's damper closes its bracket as the box's own does.
    ASSERT_NE(box->GetReturnDamper(), nullptr);
    EXPECT_GE(RowWith(grid, QStringLiteral("Serranda (") + box->GetReturnDamper()->GetPanelDivision().m_strText + QLatin1Char(')')), 0);
    // A two-damper box has no sheet-metal parts in the catalogue: no "0.00 m²" row for it.
    EXPECT_EQ(box->GetSheetMetalTotal(), 0.0);
    EXPECT_EQ(RowWith(grid, QStringLiteral("Carpenteria Interna mq ")), -1);
}

// A one-damper box has a sheet-metal part: once the price formulas measured it, its area closes the rows.
TEST_F(MixingBoxPriceTest, QuotationRowsCloseWithTheMeasuredSheetMetal)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    CCamereMiscela* box = Add(kMixingBox1);
    ASSERT_NE(box, nullptr);
    const std::optional<double> area = box->EvaluatePriceFormula();
    ASSERT_TRUE(area.has_value()) << box->GetPriceError().toStdString();
    ASSERT_GT(*area, 0.0);
    SheetGrid grid;
    box->GetQuotationRows(grid, 0);
    EXPECT_EQ(RowWith(grid, QStringLiteral("Carpenteria Interna mq %1").arg(*area, 0, 'f', 2)), grid.RowCount() - 1);
}
