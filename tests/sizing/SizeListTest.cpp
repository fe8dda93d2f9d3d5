// The size list: which catalogue sizes are offered for a design flow and maximum face velocity.
// Face velocities are hand calculations v = Q / (A·B) / 3600 with A, B in m.
#include "sizing/CSizeList.h"
#include "sizing/MachineSizeReader.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <tuple>

namespace {

MachineSizeRow Size(int key, int a, int b)
{
    MachineSizeRow r;
    r.idMacchina = key;
    r.numeroMacchina = key;
    r.sigla = QStringLiteral("T%1").arg(key);
    r.h1 = a;
    r.b1 = b;
    return r;
}

// Sizes 1 m wide whose heights give, at 3600 m³/h, v = 1000/A m/s: 4.50, 3.91, 3.50, 3.10,
// 2.80, 2.60, 2.40, 2.25, 2.00.
std::vector<MachineSizeRow> WorkedExampleSizes()
{
    const int heights[] = {222, 256, 286, 323, 357, 385, 417, 444, 500};
    std::vector<MachineSizeRow> sizes;
    for (int i = 0; i < 9; ++i)
        sizes.push_back(Size(i + 1, heights[i], 1000));
    return sizes;
}

std::vector<int> Keys(const CSizeList& list)
{
    std::vector<int> keys;
    for (const SizeListEntry& e : list.Entries())
        keys.push_back(e.size.idMacchina);
    return keys;
}

TEST(SizeListTest, WorkedExampleKeepsTheLastFiveAndStopsBelowTheMargin)
{
    // 4.5 and 3.9 are at or above 3.7 and skipped; 2.25 < 2.5 − 0.2 with five before it ends
    // the loop, so 2.0 is never read; the window holds 3.1, 2.8, 2.6, 2.4, 2.25.
    CSizeList list;
    list.Build(WorkedExampleSizes(), 3600.0, 2.5);
    EXPECT_EQ(Keys(list), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_NEAR(list.Entries().front().velocity, 1000.0 / 323.0, 1e-12);
    EXPECT_NEAR(list.Entries().back().velocity, 1000.0 / 444.0, 1e-12);
    // 3.1, 2.8 and 2.6 m/s run above the unit's 2.5 m/s and are marked; 2.4 and 2.25 are not.
    std::vector<bool> above;
    for (const SizeListEntry& e : list.Entries())
        above.push_back(list.AboveVelocityLimit(e));
    EXPECT_EQ(above, (std::vector<bool>{true, true, true, false, false}));
}

struct WindowCase {
    const char* name;
    double flow;
    double velMax;
    std::vector<int> heights;   // A in mm, B = 1000 mm
    std::vector<int> expected;  // keys 1.. in table order
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class SizeListWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SizeListWindow, ListsTheExpectedSizes)
{
    const WindowCase& c = GetParam();
    std::vector<MachineSizeRow> sizes;
    for (size_t i = 0; i < c.heights.size(); ++i)
        sizes.push_back(Size(static_cast<int>(i) + 1, c.heights[i], 1000));
    CSizeList list;
    list.Build(sizes, c.flow, c.velMax);
    EXPECT_EQ(Keys(list), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, SizeListWindow, ::testing::Values(
    // 13320 m³/h through 1 m x 1 m is exactly 3.7 m/s: skipped; 1.1 m gives 3.364 m/s
    WindowCase{"VelocityEqualToTheFloorIsSkipped", 13320.0, 2.5, {1000, 1100}, {2}},
    // with VELMAXAIR 4.0 the limit is 4.0: 14400 m³/h gives 4.0 m/s through 1 m x 1 m (skipped)
    // and 3.704 m/s through 1.08 m x 1 m (listed, although above 3.7)
    WindowCase{"LimitRisesWithTheMaximumVelocity", 14400.0, 4.0, {1000, 1080}, {2}},
    WindowCase{"FloorHoldsBelowAMaximumOf3Point7", 14400.0, 2.5, {1000, 1080, 1200}, {3}},
    // only two sizes below the limit: two rows, starting at the first
    WindowCase{"OnlyTwoSizesBelowTheLimit", 3600.0, 2.5, {100, 200, 300, 400}, {3, 4}},
    // 3.33, 2.5, 2.22, 2.0, 1.82 m/s: 2.22 and 2.0 are below 2.3 with only two and three sizes
    // before them; 1.82 has four before it and ends the list, so 600 mm is never read
    WindowCase{"StopNeedsFourSizesBefore", 3600.0, 2.5, {300, 400, 450, 500, 550, 600}, {1, 2, 3, 4, 5}},
    WindowCase{"ZeroFlowGivesNoList", 0.0, 2.5, {300, 400}, {}},
    WindowCase{"ASizeWithoutFaceIsNotOffered", 3600.0, 2.5, {0, 400}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeListTest, TheChoiceFollowsTheSizeNotTheRow)
{
    CSizeList list;
    list.Build(WorkedExampleSizes(), 3600.0, 2.5);
    ASSERT_TRUE(list.Select(6));
    // A larger flow shifts the window; size 6 is still listed, now on another row.
    list.Build(WorkedExampleSizes(), 3900.0, 2.5);
    ASSERT_NE(list.Selected(), nullptr);
    EXPECT_EQ(list.Selected()->size.idMacchina, 6);
    // A flow for which size 6 drops out clears the choice instead of marking another size.
    list.Build(WorkedExampleSizes(), 1500.0, 2.5);
    EXPECT_EQ(list.Selected(), nullptr);
    EXPECT_EQ(list.SelectedKey(), -1);
    EXPECT_FALSE(list.Select(99));
}

TEST(SizeListTest, DemoCatalogueAt12000CubicMetresPerHour)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    std::vector<MachineSizeRow> sizes;
    QString error;
    ASSERT_TRUE(MachineSizeReader::Read(archive.Databases().m_dbMacchine, sizes, error)) << error.toStdString();
    ASSERT_EQ(sizes.size(), 22u);
    CSizeList list;
    list.Build(sizes, 12000.0, 2.5);
    // DEMO 10 (630 x 1020) 5.19 and DEMO 11 (700 x 1120) 4.25 m/s are too fast; then
    // DEMO 12 770 x 1230 → 3.519, DEMO 13 850 x 1360 → 2.884, DEMO 14 940 x 1490 → 2.380,
    // DEMO 15 1030 x 1650 → 1.961 (only three before it), DEMO 16 1140 x 1820 → 1.607 stops.
    EXPECT_EQ(Keys(list), (std::vector<int>{12, 13, 14, 15, 16}));
    const double expected[] = {3.5195, 2.8835, 2.3799, 1.9614, 1.6066};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(list.Entries()[i].velocity, expected[i], 5e-4) << i;
    EXPECT_EQ(list.Entries()[0].size.sigla, QStringLiteral("DEMO 12"));
    EXPECT_DOUBLE_EQ(list.Entries()[0].size.tempoImballo, 1.1);
    EXPECT_EQ(list.Entries()[0].size.codBatt1, 830);
}

TEST(SizeListTest, AFailingReadLeavesTheSizesAsTheyWere)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    CDBCmdBase& db = archive.Databases().m_dbMacchine;
    ASSERT_TRUE(db.ExecuteSQL(QStringLiteral("ALTER TABLE MACCHINE RENAME TO MACCHINE_OLD")));
    std::vector<MachineSizeRow> sizes{Size(7, 400, 500)};
    QString error;
    EXPECT_FALSE(MachineSizeReader::Read(db, sizes, error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].idMacchina, 7);
}

// One size read alone is the row the whole list holds for it; a size the table lacks is none.
TEST(SizeListTest, OneSizeReadAloneIsItsRowOfTheList)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    CDBCmdBase& db = archive.Databases().m_dbMacchine;
    std::vector<MachineSizeRow> sizes;
    QString error;
    ASSERT_TRUE(MachineSizeReader::Read(db, sizes, error)) << error.toStdString();
    const MachineSizeRow& demo12 = sizes[11];
    ASSERT_EQ(demo12.sigla, QStringLiteral("DEMO 12"));
    std::optional<MachineSizeRow> one;
    ASSERT_TRUE(MachineSizeReader::ReadOne(db, demo12.idMacchina, one, error)) << error.toStdString();
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->sigla, demo12.sigla);
    EXPECT_EQ(std::tie(one->idMacchina, one->h1, one->b1, one->codBatt1, one->codBatt2, one->codBatt3),
              std::tie(demo12.idMacchina, demo12.h1, demo12.b1, demo12.codBatt1, demo12.codBatt2, demo12.codBatt3));
    EXPECT_DOUBLE_EQ(one->tempoImballo, demo12.tempoImballo);
    EXPECT_TRUE(MachineSizeReader::ReadOne(db, 999999, one, error));
    EXPECT_FALSE(one.has_value());
}

} // namespace
