// The options of the filter sections as a user picks them in the section's grid: UV lamps are
// refused above size 12 with a message, the rotary filter below size 7, the absolute filter names
// its grade, the panel filter its media, and a section prepared only has no cells to price, weigh
// or rate but keeps its casing; its data sheet says so.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/CFiltriAssoluti.h"
#include "sections/misc/CFiltriATasca.h"
#include "sections/misc/CFiltriCarboneAttivo.h"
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
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.OFFERTAFILTRIMEDI = 0; });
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
    ::testing::Values(LampCase{"PanelSize12", kCellFilter, 12, true}, LampCase{"PanelSize13", kCellFilter, 13, false},
                      LampCase{"BagSize12", kBagFilter, 12, true}, LampCase{"BagSize13", kBagFilter, 13, false},
                      LampCase{"PanelAndBagSize12", kCellBagFilter, 12, true},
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

TEST_F(FilterOptionsTest, PanelMediaGivesItsTitleDescriptionAndDataSheetLine)
{
    CFiltri* filter = Add(10, kCellFilter);
    ASSERT_NE(filter, nullptr);
    constexpr int kAluminiumG2 = 630;
    Choose(*filter, FilterOptionTable::kMediaAccessory, kAluminiumG2);
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    SheetGrid grid;
    filter->GetQuotationRows(grid, 0);
    ASSERT_GT(grid.RowCount(), 1);
    EXPECT_EQ(grid.Text(0, 3), QStringLiteral("Filtro metallico G2 ISO Coarse 30% Al Spess. 48"));
    QStringList lines;
    filter->GetShortDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Aluminium metal G2 panel filter")});
    // the demo text 100010 with the class, the cells of the arrangement and the 48 mm depth
    const RigaFiltro& main = filter->Rows()[0];
    ASSERT_TRUE(main.InUse());
    QString cells = QStringLiteral("%1 %2").arg(main.count).arg(main.sizeText);
    for (int row = 1; row < 6; ++row)
        if (filter->Rows()[static_cast<size_t>(row)].InUse())
            cells += QStringLiteral(" + N\u00B0%1 %2").arg(filter->Rows()[static_cast<size_t>(row)].count).arg(filter->Rows()[static_cast<size_t>(row)].sizeText);
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v1")),
              QStringLiteral("Aluminium metal G2 filter metal G2, cells %1, depth 48 mm").arg(cells));
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v5005")), QStringLiteral("48"));
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v5006")), QStringLiteral("N\u00B0 ") + cells);
}

// A filter built ready for its cells without them: the accessory and value that say so, and
// the texts the kind then prints.
struct PreparedCase
{
    const char* name;
    int kind;
    int accessory;
    int prepared;
    int other;              // the value that supplies the cells again
    int descriptionCode;    // the data-sheet line that names the stage
    int shortTextId;
};

class FilterPreparedOnlyTest : public FilterOptionsTest, public ::testing::WithParamInterface<PreparedCase>
{
};

TEST_P(FilterPreparedOnlyTest, HasNoCellsToPriceWeighOrRateUntilTheyAreSuppliedAgain)
{
    const PreparedCase& c = GetParam();
    CFiltri* filter = Add(10, c.kind);
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    const double drop = filter->GetPressureDrop();
    const double weight = filter->GetWeight();
    ASSERT_GT(drop, 0.0);
    filter->BuildPriceItems();
    ASSERT_FALSE(filter->PriceItems().Items().empty());

    Choose(*filter, c.accessory, c.prepared);
    EXPECT_TRUE(filter->IsPreparedOnly());
    EXPECT_TRUE(filter->IsValid());
    EXPECT_DOUBLE_EQ(filter->GetPressureDrop(), 0.0);
    EXPECT_LT(filter->GetWeight(), weight);   // the casing's sheets stay
    EXPECT_GE(filter->GetWeight(), 0.0);
    filter->BuildPriceItems();
    EXPECT_TRUE(filter->PriceItems().Items().empty());
    EXPECT_EQ(filter->SumAccessoryTotals(), std::optional<double>(0.0));
    SheetGrid grid;
    filter->GetQuotationRows(grid, 0);
    ASSERT_GT(grid.RowCount(), 0);
    EXPECT_EQ(grid.Text(0, 3), QStringLiteral("Solo predisposizione"));
    for (int row = 0; row < grid.RowCount(); ++row)
        EXPECT_FALSE(grid.Text(row, 3).startsWith(QStringLiteral("Numero righe"))) << row;
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v%1").arg(c.descriptionCode)),
              g_PrintLanguage.GetText(FilterOptionTable::kPreparedOnlyTextId));
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v8000")), QStringLiteral("0"));
    QStringList lines;
    filter->GetShortDescription(lines);
    EXPECT_EQ(lines, QStringList{g_PrintLanguage.GetText(c.shortTextId)});

    Choose(*filter, c.accessory, c.other);
    EXPECT_FALSE(filter->IsPreparedOnly());
    EXPECT_DOUBLE_EQ(filter->GetPressureDrop(), drop);
    EXPECT_DOUBLE_EQ(filter->GetWeight(), weight);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterPreparedOnlyTest,
    ::testing::Values(PreparedCase{"ActivatedCarbon", kCarbonFilter, CFiltriCarboneAttivo::kPreparedAccessory,
                                   CFiltriCarboneAttivo::kPrepared, 41, 1, 102110},
                      PreparedCase{"Bag", kBagFilter, 2, 4, 5, 2, 102070},
                      PreparedCase{"Absolute", kAbsoluteFilter, CFiltriAssoluti::kPreparedAccessory,
                                   CFiltriAssoluti::kPrepared, 31, 2, 102090}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterOptionsTest, BagFilterPreparedOnlyLosesItsAttenuation)
{
    CFiltri* filter = Add(10, kBagFilter);
    ASSERT_NE(filter, nullptr);
    const std::array<double, 8> attenuation = filter->GetAttenuation();
    ASSERT_GT(*std::max_element(attenuation.begin(), attenuation.end()), 0.0);
    Choose(*filter, 2, 4);
    EXPECT_EQ(filter->GetAttenuation(), (std::array<double, 8>{}));
    Choose(*filter, 2, 5);
    EXPECT_EQ(filter->GetAttenuation(), attenuation);
}

// The bag filter's data sheet names its prefilter stage with the prefilter cells counted as the
// bag rows they front, and its bag stage with the bag class.
TEST_F(FilterOptionsTest, BagFilterDataSheetNamesBothStages)
{
    CFiltri* filter = Add(10, kBagFilter);
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    const auto& rows = filter->Rows();
    ASSERT_TRUE(rows[2].InUse());
    const QString prefilterCells = QStringLiteral("%1 %2").arg(rows[0].count).arg(rows[2].sizeText) +
                                   (rows[1].InUse() ? QStringLiteral(" + N\u00B0%1 %2").arg(rows[1].count).arg(rows[3].sizeText) : QString());
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v1")),
              QStringLiteral("Synthetic prefilter G4, cells %1, depth 48 mm").arg(prefilterCells));
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v6004")), QStringLiteral("G4"));
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v6006")), QStringLiteral("N\u00B0 ") + prefilterCells);
    Choose(*filter, 3, 7);   // no prefilter
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v1")), QStringLiteral(" "));
}

// A new bag filter takes its catalogue class (the demo's F7 bags) and prints it in its data sheet
// and its quotation title: a customer reads which bags are offered.
struct BagClassCase
{
    const char* name;
    int kind;
    const char* classText;
    const char* stageStart;
};

class BagClassTest : public FilterOptionsTest, public ::testing::WithParamInterface<BagClassCase>
{
};

TEST_P(BagClassTest, ANewBagFilterPrintsItsClass)
{
    const BagClassCase& c = GetParam();
    CFiltri* filter = Add(10, c.kind);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetDescriptionValues(0, QStringLiteral("/v5004")), QString::fromUtf8(c.classText));
    EXPECT_TRUE(filter->GetDescriptionValues(0, QStringLiteral("/v2")).startsWith(QString::fromUtf8(c.stageStart)))
        << filter->GetDescriptionValues(0, QStringLiteral("/v2")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BagClassTest,
                         ::testing::Values(BagClassCase{"BagFilter", kBagFilter, "F7 ePM1 60%", "Bag filter F7 ePM1 60%, cells "},
                                           BagClassCase{"PanelAndBagFilter", kCellBagFilter, "F7 ePM1 55%",
                                                        "Rigid bag filter F7 ePM1 55%, cells "}),
                         [](const auto& info) { return std::string(info.param.name); });
