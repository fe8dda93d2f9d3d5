// The inspection section on the demo archive (db/demo/macchine/75_inspection.sql): its length is
// the corner of the series plus the door length chosen, raised to a multiple of 10; its texts
// follow its light, floor and double-door choices; it is priced by its accessories alone.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CIspezione.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

struct LengthCase
{
    const char* name;
    int serie;
    int doorValue;     // accessory 289
    double length;     // mm
};

class InspectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CIspezione* Add() { return dynamic_cast<CIspezione*>(m_unit.AddSection(kInspection, -1)); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

class InspectionLengthTest : public InspectionTest, public ::testing::WithParamInterface<LengthCase> {};

} // namespace

// corner 30 mm (Serie 1, 2), 40 mm (Serie 3), 60 mm (Serie 4) plus the door's VAL1 (470, 570, 770)
TEST_P(InspectionLengthTest, IsTheCornerPlusTheDoor)
{
    const LengthCase& c = GetParam();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = static_cast<short>(c.serie); });
    CIspezione* inspection = Add();
    ASSERT_NE(inspection, nullptr);
    ASSERT_EQ(inspection->SetAccessoryValue(CIspezione::kDoorLengthAccessory, c.doorValue), 0);
    EXPECT_DOUBLE_EQ(inspection->GetLength(), c.length);
}

INSTANTIATE_TEST_SUITE_P(DemoDoors, InspectionLengthTest, ::testing::Values(
    LengthCase{"Serie1Default", 1, 780, 500.0},
    LengthCase{"Serie1Longest", 1, 782, 800.0},
    LengthCase{"Serie3", 3, 781, 610.0},
    LengthCase{"Serie4", 4, 780, 530.0}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST_F(InspectionTest, TextsFollowItsChoices)
{
    CIspezione* inspection = Add();
    ASSERT_NE(inspection, nullptr);
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    EXPECT_EQ(inspection->GetDescriptionValues(0, QStringLiteral("/v1")), QStringLiteral(" "));
    EXPECT_EQ(inspection->GetDescriptionValues(0, QStringLiteral("/v2")), QStringLiteral(" "));
    EXPECT_EQ(inspection->GetDescriptionValues(0, QStringLiteral("/v4")), QStringLiteral(" "));
    ASSERT_EQ(inspection->SetAccessoryValue(46, 104), 0);
    ASSERT_EQ(inspection->SetAccessoryValue(163, 421), 0);
    ASSERT_EQ(inspection->SetAccessoryValue(241, 655), 0);
    EXPECT_EQ(inspection->GetDescriptionValues(0, QStringLiteral("/v1")), QStringLiteral("Sealed light with switch"));
    EXPECT_EQ(inspection->GetDescriptionValues(0, QStringLiteral("/v2")), QStringLiteral("Walk-on floor"));
    EXPECT_FALSE(inspection->GetDescriptionValues(0, QStringLiteral("/v4")).trimmed().isEmpty());
    ASSERT_EQ(inspection->SetAccessoryValue(163, 422), 0);
    EXPECT_EQ(inspection->GetDescriptionValues(0, QStringLiteral("/v2")), QStringLiteral("Reinforced walk-on floor"));
    QStringList lines;
    inspection->GetShortDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Inspection section with door")});
}

TEST_F(InspectionTest, PricedByItsAccessoriesAlone)
{
    CIspezione* inspection = Add();
    ASSERT_NE(inspection, nullptr);
    const Currency plain = inspection->CalcPrice();
    ASSERT_FALSE(plain.IsInvalidPrice()) << inspection->GetPriceError().toStdString();
    ASSERT_EQ(inspection->PriceItems().Items().size(), 1u);
    EXPECT_EQ(inspection->PriceItems().Items()[0].Prezzo, Currency());
    ASSERT_EQ(inspection->SetAccessoryValue(46, 104), 0);   // the light has a price code
    EXPECT_GT(inspection->CalcPrice(), plain);
    SheetGrid grid;
    inspection->GetQuotationRows(grid, 0);
    EXPECT_GE(grid.RowCount(), 1);
}
