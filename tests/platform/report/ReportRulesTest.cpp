// The report engine's rules: spreadsheet addresses, marker expansion (removable rows, column
// packing, markers that change a cell's kind) and the page-break thresholds of the builder.
#include "FakeValueSource.h"

#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportGrid.h"
#include "platform/report/SheetAddress.h"
#include "platform/report/TemplateExpander.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct AddressCase
{
    int column;
    int row;
    const char* expected;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.column << " " << c.row << " " << (c.expected ? c.expected : "null"); }

class SheetAddressTest : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(SheetAddressTest, GivesColumnLettersAndRow)
{
    const AddressCase& c = GetParam();
    EXPECT_EQ(SheetAddress::CellAddress(c.column, c.row), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Addresses, SheetAddressTest,
                         ::testing::Values(AddressCase{1, 1, "A1"}, AddressCase{16, 40, "P40"}, AddressCase{26, 2, "Z2"},
                                           AddressCase{27, 3, "AA3"}, AddressCase{52, 1, "AZ1"},
                                           AddressCase{53, 1, "BA1"}, AddressCase{702, 9, "ZZ9"},
                                           AddressCase{703, 1, "AAA1"}, AddressCase{0, 1, ""}, AddressCase{3, 0, ""}));

// A grid of `columns` columns whose rows hold the given cell texts.
ReportGrid GridOf(int columns, const std::vector<QStringList>& rows)
{
    ReportGrid grid;
    grid.SetColumnWidths(std::vector<double>(static_cast<size_t>(columns), 20.0));
    grid.InsertRows(0, static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.SetText(static_cast<int>(r), c, rows[r].at(c));
    return grid;
}

QStringList Column(const ReportGrid& grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        texts << grid.Text(r, column);
    return texts;
}

class TemplateExpanderTest : public ::testing::Test
{
protected:
    FakeValueSource m_source;
};

TEST_F(TemplateExpanderTest, RemovesARowWhoseRemovableValueIsEmpty)
{
    m_source.values = {{2, QStringLiteral("kept")}};
    ReportGrid grid = GridOf(2, {{QStringLiteral("head")}, {QStringLiteral("label"), QStringLiteral("/n/v1")},
                                 {QStringLiteral("next"), QStringLiteral("/v2")}});
    TemplateExpander(m_source).Expand(grid);
    EXPECT_EQ(Column(grid, 0), (QStringList{"head", "next"}));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("kept"));
}

// A removable row's label in the print language ("/n/d") goes with the row; a label without
// "/n" keeps it.
TEST_F(TemplateExpanderTest, RemovesTheLabelTextOfARemovableRowWithIt)
{
    m_source.values = {{2, QStringLiteral("kept")}};
    ReportGrid grid = GridOf(2, {{QStringLiteral("/n/d10"), QStringLiteral("/n/v1")},
                                 {QStringLiteral("/n/d11"), QStringLiteral("/n/v2")},
                                 {QStringLiteral("/d12"), QStringLiteral("/n/v3")}});
    TemplateExpander(m_source).Expand(grid);
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Text(0, 1), QStringLiteral("kept"));
    EXPECT_EQ(grid.Text(1, 1), QString());
}

// Sound spectra of a side without a fan: the removable chart row and the row of labels that
// titles it go; the spectra with data and their labels stay.
TEST_F(TemplateExpanderTest, RemovesARemovableChartRowWithoutDataWithTheLabelsAboveIt)
{
    m_source.emptyCharts = {3, 4};
    ReportGrid grid = GridOf(2, {{QStringLiteral("/d1"), QStringLiteral("/d2")},
                                 {QStringLiteral("/S1"), QStringLiteral("/S2")},
                                 {QStringLiteral("/n/d3"), QStringLiteral("/n/d4")},
                                 {QStringLiteral("/n/S3"), QStringLiteral("/n/S4")},
                                 {QStringLiteral("after")}});
    TemplateExpander(m_source).Expand(grid);
    EXPECT_EQ(Column(grid, 0), (QStringList{"T1", "2;1;", "after"}));
    EXPECT_EQ(grid.CellAt(1, 1)->kind, ReportCell::Kind::Chart);

    m_source.emptyCharts = {4};
    ReportGrid halfFilled = GridOf(2, {{QStringLiteral("/n/d3"), QStringLiteral("/n/d4")},
                                       {QStringLiteral("/n/S3"), QStringLiteral("/n/S4")}});
    TemplateExpander(m_source).Expand(halfFilled);
    ASSERT_EQ(halfFilled.RowCount(), 2);
    EXPECT_EQ(halfFilled.Text(0, 0), QStringLiteral("T3"));
    EXPECT_EQ(halfFilled.CellAt(1, 0)->kind, ReportCell::Kind::Chart);
    EXPECT_EQ(halfFilled.Text(1, 1), QString());
}

TEST_F(TemplateExpanderTest, KeepsARowWithAValueCellThatIsNotRemovable)
{
    ReportGrid grid = GridOf(2, {{QStringLiteral("/n/v1"), QStringLiteral("/v2")}});
    TemplateExpander(m_source).Expand(grid);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(TemplateExpanderTest, KeepsARowWhoseRemovableValueIsFilled)
{
    m_source.values = {{1, QStringLiteral("x")}};
    ReportGrid grid = GridOf(1, {{QStringLiteral("/n/v1")}, {QStringLiteral("/n/v3")}});
    TemplateExpander(m_source).Expand(grid);
    EXPECT_EQ(Column(grid, 0), (QStringList{"x"}));
}

// A packing run from row 5 to row 9 with empty values at rows 6 and 7: the value of row 8
// moves up to row 6 and row 8 keeps a single blank.
TEST_F(TemplateExpanderTest, PacksAColumnUpOverEmptyValues)
{
    m_source.values = {{5, QStringLiteral("five")}, {8, QStringLiteral("eight")}, {9, QStringLiteral("nine ")}};
    ReportGrid grid = GridOf(2, {{}, {}, {}, {}, {QStringLiteral("/i/v5"), QStringLiteral("a")}, {QStringLiteral("/v6")},
                                 {QStringLiteral("/v7")}, {QStringLiteral("/v8")}, {QStringLiteral("/e/v9")},
                                 {QStringLiteral("after")}});
    TemplateExpander(m_source).Expand(grid);
    EXPECT_EQ(Column(grid, 0), (QStringList{"", "", "", "", "five", "eight", "nine", " ", " ", "after"}));
    EXPECT_EQ(grid.Text(4, 1), QStringLiteral("a"));
}

TEST_F(TemplateExpanderTest, EmptiesMollierCellsWhenTheChartIsNotPrintedAndGoesOn)
{
    ReportGrid grid = GridOf(2, {{QStringLiteral("/M"), QStringLiteral("/d12")}});
    TemplateExpander(m_source).Expand(grid);
    EXPECT_EQ(grid.CellAt(0, 0)->kind, ReportCell::Kind::Text);
    EXPECT_EQ(grid.Text(0, 0), QString());
    EXPECT_EQ(grid.Text(0, 1), QStringLiteral("T12"));

    m_source.mollier = true;
    ReportGrid charted = GridOf(1, {{QStringLiteral("/M")}});
    TemplateExpander(m_source).Expand(charted);
    EXPECT_EQ(charted.CellAt(0, 0)->kind, ReportCell::Kind::Chart);
    EXPECT_NE(charted.CellAt(0, 0)->chart, nullptr);
}

struct MarkerCase
{
    const char* name;
    const char* text;
    ReportCell::Kind kind;
    const char* cellText;
    const char* picture;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.text ? c.text : "null") << " " << (c.cellText ? c.cellText : "null") << " " << (c.picture ? c.picture : "null"); }

class MarkerTest : public ::testing::TestWithParam<MarkerCase>
{
};

TEST_P(MarkerTest, GivesTheCellItsKindAndContent)
{
    const MarkerCase& c = GetParam();
    FakeValueSource source;
    source.values = {{40, QStringLiteral("forty")}};
    ReportGrid grid = GridOf(1, {{QString::fromUtf8(c.text)}});
    TemplateExpander(source).Expand(grid);
    const ReportCell& cell = *grid.CellAt(0, 0);
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.text, QString::fromUtf8(c.cellText));
    EXPECT_EQ(cell.picture, QString::fromUtf8(c.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerTest,
    ::testing::Values(MarkerCase{"TextWithoutDigitsIsId0", "/d", ReportCell::Kind::Text, "T0", ""},
                      MarkerCase{"TextTakesLeadingDigits", "/d300 mm", ReportCell::Kind::Text, "T300", ""},
                      MarkerCase{"RunStartThenText", "/i/d77", ReportCell::Kind::Text, "T77", ""},
                      MarkerCase{"Value", "/v40", ReportCell::Kind::Text, "forty", ""},
                      MarkerCase{"UnknownValueIsEmpty", "/v41", ReportCell::Kind::Text, "", ""},
                      MarkerCase{"PlainTextLosesItsMarker", "Note/e", ReportCell::Kind::Text, "Note", ""},
                      MarkerCase{"PictureFromTheFolder", "/bPROFILO40.png", ReportCell::Kind::Picture, "",
                                 "/pictures/PROFILO40.png"},
                      MarkerCase{"UnitDrawingIsNotStretched", "/w", ReportCell::Kind::Picture, "", "/tmp/disegno7.png#N"},
                      MarkerCase{"FanChart", "/Y", ReportCell::Kind::Chart, "1;0;", ""},
                      MarkerCase{"SoundSpectrumTakesItsNumber", "/S3", ReportCell::Kind::Chart, "2;3;", ""},
                      MarkerCase{"RichText", "{\\rtf1 {\\b bold} text}", ReportCell::Kind::RichText,
                                 "{\\rtf1 {\\b bold} text}", ""}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

// A block of `rows` rows of one column.
ReportGrid Block(int rows)
{
    ReportGrid grid;
    grid.SetColumnWidths({30.0});
    grid.InsertRows(0, rows);
    return grid;
}

enum class Append { Block, CheckedBlock, FullPage };

struct BreakCase
{
    const char* name;
    int pageRows;        // rows already on the page
    Append how;
    int rows;            // rows appended
    bool breaks;         // a page break before the appended rows
    int pageRowsAfter;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.pageRows << " " << c.rows << " " << c.breaks; }

class BreakRuleTest : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(BreakRuleTest, BreaksWhenTheRowsPassTheLimit)
{
    const BreakCase& c = GetParam();
    FakeValueSource source;
    ReportBuilder builder(QString(), source);
    builder.AppendBlock(Block(c.pageRows), false);
    if (c.how == Append::FullPage)
        builder.AppendFullPage(Block(c.rows), true);
    else
        builder.AppendBlock(Block(c.rows), c.how == Append::CheckedBlock);
    EXPECT_EQ(builder.Document().pageBreaks.count(c.pageRows) > 0, c.breaks);
    EXPECT_EQ(builder.PageRowCount(), c.pageRowsAfter);
    EXPECT_EQ(builder.Document().grid.RowCount(), c.pageRows + c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, BreakRuleTest,
    ::testing::Values(BreakCase{"CheckedBlockPast49", 45, Append::CheckedBlock, 10, true, 10},
                      BreakCase{"CheckedBlockAt49", 39, Append::CheckedBlock, 10, false, 49},
                      BreakCase{"UncheckedBlockNeverBreaks", 45, Append::Block, 10, false, 55},
                      BreakCase{"FullPagePast59RestartsTheCount", 50, Append::FullPage, 10, false, 10},
                      BreakCase{"FullPageAt59", 49, Append::FullPage, 10, false, 59}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(ReportBuilderTest, AFullPageBeginsALandscapePage)
{
    FakeValueSource source;
    ReportBuilder builder(QString(), source);
    builder.AppendBlock(Block(5), false);
    builder.AddPageBreak(true);
    builder.AppendFullPage(Block(3), true);
    EXPECT_EQ(builder.Document().landscapeRows, std::set<int>{5});
    EXPECT_EQ(builder.RecordedBreaks(), std::vector<int>{5});
}

TEST(ReportBuilderTest, ABreakIsNotAddedTwiceAtTheSameRow)
{
    FakeValueSource source;
    ReportBuilder builder(QString(), source);
    builder.AddPageBreak(true);   // nothing above: no empty first page
    builder.AppendBlock(Block(4), false);
    builder.AddPageBreak(true);
    builder.AddPageBreak(true);
    EXPECT_EQ(builder.Document().pageBreaks, std::set<int>{4});
    EXPECT_EQ(builder.RecordedBreaks(), std::vector<int>{4});
}

struct PadCase
{
    int pageRows;
    bool breaks;
    int padding;
};

void PrintTo(const PadCase& c, std::ostream* os) { *os << c.pageRows << " " << c.breaks << " " << c.padding; }

class PadPageTest : public ::testing::TestWithParam<PadCase>
{
};

// The price summary's closing block stands at the foot of the page: the page is filled up to
// 55 rows, after a break when it already holds more.
TEST_P(PadPageTest, FillsThePageUpToTheFoot)
{
    const PadCase& c = GetParam();
    FakeValueSource source;
    ReportBuilder builder(QString(), source);
    builder.AppendBlock(Block(c.pageRows), false);
    builder.PadPage(ReportBuilder::kSummaryFootRows);
    EXPECT_EQ(builder.Document().pageBreaks.count(c.pageRows) > 0, c.breaks);
    EXPECT_EQ(builder.Document().grid.RowCount(), c.pageRows + c.padding);
    EXPECT_EQ(builder.PageRowCount(), ReportBuilder::kSummaryFootRows);
}

INSTANTIATE_TEST_SUITE_P(SummaryFoot, PadPageTest,
                         ::testing::Values(PadCase{60, true, 55}, PadCase{30, false, 25}, PadCase{55, false, 0}));

} // namespace
