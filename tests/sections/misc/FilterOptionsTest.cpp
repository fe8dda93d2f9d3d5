// The options of the panel, bag and panel-and-bag filters as a user picks them in the section's
// grid: UV lamps are refused above size 12 with a message, the rotary filter below size 7, and the
// absolute filter names its grade.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/CFiltriAssoluti.h"
#include "sections/misc/CFiltriRotativi.h"
#include "sections/misc/FilterOptionTable.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

constexpr double kAirFlow = 8000.0;   // m³/h

class FilterOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    }

    CFiltri* Add(int size, int kind)
    {
        if (!DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, size, kAirFlow))
            return nullptr;
        m_unit.m_row.Serie = 1;
        m_unit.m_row.OFFERTAFILTRIMEDI = 0;
        return dynamic_cast<CFiltri*>(m_unit.AddSection(kind, -1));
    }

    // As the section's grid does it: the stored choice, then the section's reaction.
    static void Choose(CFiltri& filter, int accessory, int value)
    {
        ASSERT_EQ(filter.SetAccessoryValue(accessory, value), 0) << "accessory " << accessory;
        filter.OnAccessoryChanged(accessory, value);
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

struct LampCase
{
    const char* name;
    int kind;
    int size;
    bool allowed;
};

class FilterLampsTest : public FilterOptionsTest, public ::testing::WithParamInterface<LampCase>
{
};

} // namespace

TEST_P(FilterLampsTest, LampsAreRefusedAboveSizeTwelveUntilTakenOff)
{
    const LampCase& c = GetParam();
    CFiltri* filter = Add(c.size, c.kind);
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    const FilterOptionTable::Lamps lamps = FilterOptionTable::LampsOf(c.kind);
    const int none = lamps.fitted - 1;   // the demo's "no lamps" value

    Choose(*filter, lamps.accessory, lamps.fitted);
    EXPECT_EQ(filter->IsValid(), c.allowed);
    EXPECT_EQ(filter->GetMessageText().isEmpty(), c.allowed) << filter->GetMessageText().toStdString();
    if (!c.allowed) {
        EXPECT_EQ(filter->GetMessageText(), g_Language.GetText(FilterOptionTable::kLampsRefusedTextId));
        EXPECT_DOUBLE_EQ(filter->GetPressureDrop(), -1.0);
    }

    Choose(*filter, lamps.accessory, none);
    EXPECT_TRUE(filter->IsValid());
    EXPECT_TRUE(filter->GetMessageText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterLampsTest,
    ::testing::Values(LampCase{"PanelAndBagSize12", kCellBagFilter, 12, true},
                      LampCase{"PanelAndBagSize13", kCellBagFilter, 13, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterOptionsTest, RotaryFilterIsRefusedBelowSizeSeven)
{
    CFiltri* small = Add(6, kRotaryFilter);
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(small->IsValid());
    EXPECT_EQ(small->GetMessageText(), g_Language.GetText(CFiltriRotativi::kTooSmallTextId));

    CFiltri* large = Add(7, kRotaryFilter);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->IsValid()) << large->GetFilterError().toStdString();
    EXPECT_TRUE(large->GetMessageText().isEmpty());
}

TEST_F(FilterOptionsTest, AbsoluteFilterNamesItsGrade)
{
    CFiltri* filter = Add(10, kAbsoluteFilter);
    ASSERT_NE(filter, nullptr);
    Choose(*filter, CFiltriAssoluti::kGradeAccessory, CFiltriAssoluti::kH13);
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    EXPECT_EQ(filter->GetEfficiencyCode(), 11);   // the demo's H13 cells (VAL1 of the grade)
    SheetGrid grid;
    filter->GetQuotationRows(grid, 0);
    ASSERT_GT(grid.RowCount(), 0);
    EXPECT_EQ(grid.Text(0, 3), QStringLiteral("Filtration efficiency H13"));
    QStringList lines;
    filter->GetShortDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Absolute filter H13")});
}
