// The unit's cost totals of its fans, drives, motors, dampers and filters as the costing sums
// them up: a unit of a two-damper mixing box, a panel filter and a belt-driven fan, priced on the
// demo archive. Each total is the sum of the amounts (price x quantity) of those items of the
// priced sections, summed here from the items (the carpentry from the sections' sheets); the
// categories add up to the cost; a second costing gives the same totals, not twice them.
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "pricing/UnitCosting.h"
#include "sections/core/CostCategory.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanTextIds.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/MixingBoxPriceItems.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kHousedFan = 147;   // accessory 51

Currency AmountOf(const priceInfo& item) { return MultiplyCurrency(item.Prezzo, item.Qta); }

class UnitCostTotalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        ASSERT_TRUE(m_unit.LoadStructurePrices());
        m_box = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox2, -1));
        ASSERT_NE(m_box, nullptr);
        ASSERT_TRUE(m_box->CheckSection(false));
        m_filter = dynamic_cast<CFiltri*>(m_unit.AddSection(kCellFilter, -1));
        ASSERT_NE(m_filter, nullptr);
        m_fan = static_cast<CVentMandata*>(m_unit.AddSection(kFan, -1));
        ASSERT_NE(m_fan, nullptr);
        ASSERT_EQ(m_fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, kHousedFan), 0);
        FanSectionSettings settings = m_fan->GetSettings();
        settings.maker = FanMaker::Gebhardt;   // the demo's maker of housed, belt-driven fans
        settings.usefulStatic = 300.0;
        m_fan->SetSettings(settings);
        ChooseBeltDrivenFan();
    }

    // The first fan of the selection that runs with a motor on pulleys and belts.
    void ChooseBeltDrivenFan()
    {
        QString message;
        const auto rows = m_fan->SelectFans(m_engines, message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        for (const auto& row : rows) {
            QStringList messages;
            if (m_fan->ChooseFan(row.fan, messages) && m_fan->GetMotor() && m_fan->GetDrive())
                return;
        }
        FAIL() << "no belt-driven fan in the selection";
    }

    static Currency Sum(const std::vector<priceInfo>& items, int textId)
    {
        Currency sum;
        for (const priceInfo& item : items)
            if (item.CodiceRiepilogo == textId)
                sum += AmountOf(item);
        return sum;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
    CCamereMiscela* m_box = nullptr;
    CFiltri* m_filter = nullptr;
    CVentMandata* m_fan = nullptr;
};

} // namespace

TEST_F(UnitCostTotalsTest, AreTheSumsOfTheirItemsOnceEachCosting)
{
    std::vector<elemdistbase> bom;
    const UnitPrice first = UnitCosting(m_unit).Calc(bom);
    ASSERT_EQ(first.sections.size(), 3u);
    for (const UnitPrice::Line& line : first.sections)
        ASSERT_FALSE(line.price.IsInvalidPrice()) << line.label.toStdString() << ": " << first.error.toStdString();

    const std::vector<priceInfo>& fanItems = m_fan->PriceItems().Items();
    const std::vector<priceInfo>& boxItems = m_box->PriceItems().Items();
    const Currency dampers = AmountOf(boxItems[MixingBoxPriceItems::kItemOwnDamper]) +
                             AmountOf(boxItems[MixingBoxPriceItems::kItemReturnDamper]) +
                             AmountOf(boxItems[MixingBoxPriceItems::kItemExhaustDamper]);
    EXPECT_GT(Sum(fanItems, FanTextIds::kTextFanItem), Currency());
    EXPECT_GT(Sum(fanItems, FanTextIds::kTextMotorItem), Currency());
    EXPECT_GT(Sum(fanItems, FanTextIds::kTextDriveItem), Currency());
    EXPECT_GT(dampers, Currency());
    EXPECT_EQ(first.categoryCosts[CostCategory::kFans], Sum(fanItems, FanTextIds::kTextFanItem));
    EXPECT_EQ(first.categoryCosts[CostCategory::kMotors], Sum(fanItems, FanTextIds::kTextMotorItem));
    EXPECT_EQ(first.categoryCosts[CostCategory::kDrives], Sum(fanItems, FanTextIds::kTextDriveItem));
    EXPECT_EQ(first.categoryCosts[CostCategory::kDampers], dampers);
    const std::vector<priceInfo>& filterItems = m_filter->PriceItems().Items();
    constexpr size_t kCellAndFrameItems = 12;   // six cell rows, then their six frames
    ASSERT_GT(filterItems.size(), kCellAndFrameItems);
    Currency filters;
    for (size_t i = 0; i < kCellAndFrameItems; ++i)
        filters += AmountOf(filterItems[i]);
    EXPECT_GT(filters, Currency());
    EXPECT_EQ(first.categoryCosts[CostCategory::kFilters], filters);
    EXPECT_EQ(first.categoryCosts[CostCategory::kCarpentry],
              m_box->GetCarpentryTotal() + m_filter->GetCarpentryTotal() + m_fan->GetCarpentryTotal());
    Currency all;
    for (const Currency& amount : first.categoryCosts)
        all += amount;
    EXPECT_EQ(all, first.cost);

    const UnitPrice second = UnitCosting(m_unit).Calc(bom);
    EXPECT_EQ(second.categoryCosts, first.categoryCosts);
}
