// The fit of a fan wall in the face of its part: rows and columns by the number of fans, the gaps
// between the fans worked by hand from the part's width less one margin (the impeller diameter)
// and its outer height less 100 mm, and the two refusals (a negative gap, and a gap that with one
// fan's width spans less than 1.4 margins). Then through the selection: a four-fan wall at the
// first maker lists only fans whose wall fits, and fewer than the maker answers.
#include "makers/CMakerEngines.h"
#include "sections/fans/FanSelection.h"
#include "sections/fans/FanWallFit.h"
#include "sections/fans/ZiehlAbeggSearch.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct WallCase
{
    const char* name;
    int fans;
    int width;          // mm, installation width of one fan
    int diameter;       // mm, the margin
    double partWidth;   // mm
    double partHeight;  // mm
    int rows, columns;  // expected; 0, 0 refused
    double xGap, yGap;  // mm, expected when it fits
};

class FanWallFitTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(FanWallFitTest, GivesTheRowsColumnsAndGapsOfTheRule)
{
    const WallCase& c = GetParam();
    FanCandidate fan;
    fan.width = c.width;
    fan.diameter = c.diameter;
    const FanWallLayout wall = FanWallFit::Check(c.fans, fan, c.partWidth, c.partHeight, c.diameter);
    EXPECT_EQ(wall.rows, c.rows);
    EXPECT_EQ(wall.columns, c.columns);
    EXPECT_EQ(wall.Fits(), c.rows > 0);
    if (wall.Fits()) {
        EXPECT_DOUBLE_EQ(wall.xGap, c.xGap);
        EXPECT_DOUBLE_EQ(wall.yGap, c.yGap);
    }
}

// Hand calculations: x gap = (B - D - n w) / (n - 1), y gap = (H - 100 - m w) / (m - 1) (one
// column or row: the whole free space); refused when a gap is negative or 1.4 D > gap + w.
INSTANTIATE_TEST_SUITE_P(Walls, FanWallFitTest, ::testing::Values(
    // 1200 - 250 - 2 x 350 = 250; 1100 - 2 x 350 = 400; 1.4 x 250 = 350 <= 600 and 750
    WallCase{"FourFansTwoByTwo", 4, 350, 250, 1200, 1200, 2, 2, 250, 400},
    // 1200 - 450 - 2 x 500 = -250: the two columns are wider than the part
    WallCase{"FourWideFansRefused", 4, 500, 450, 1200, 1200, 0, 0, 0, 0},
    // 1200 - 400 - 2 x 300 = 200 >= 0, but 1.4 x 400 = 560 > 200 + 300
    WallCase{"GapTooNarrowForTheImpeller", 4, 300, 400, 1200, 1200, 0, 0, 0, 0},
    // x: 1600 - 350 - 2 x 400 = 450; y: 700 - 100 - 2 x 400 = -200: two rows are too high
    WallCase{"TwoRowsTooHigh", 4, 400, 350, 1600, 700, 0, 0, 0, 0},
    // one row of three: x (2000 - 300 - 3 x 420) / 2 = 220; y 1000 - 100 - 420 = 480
    WallCase{"ThreeInARow", 3, 420, 300, 2000, 1000, 1, 3, 220, 480},
    // four by four: x (3000 - 400 - 4 x 500) / 3 = 200; y (3000 - 100 - 2000) / 3 = 300
    WallCase{"SixteenFansFourByFour", 16, 500, 400, 3000, 3000, 4, 4, 200, 300},
    // no wall is built of seven fans
    WallCase{"SevenFansHaveNoLayout", 7, 100, 100, 5000, 5000, 0, 0, 0, 0},
    // a single fan is not a wall: one by one whatever its size
    WallCase{"ASingleFan", 1, 2000, 1000, 500, 500, 1, 1, 0, 0}),
    [](const ::testing::TestParamInfo<WallCase>& info) { return std::string(info.param.name); });

TEST(FanWallFit, AMakersOwnWallIsTakenAsItIs)
{
    FanCandidate fan;
    fan.width = 900;
    fan.diameter = 800;
    fan.wallRows = 3;
    fan.wallColumns = 2;
    const FanWallLayout wall = FanWallFit::Check(6, fan, 1000, 1000, fan.diameter);
    EXPECT_EQ(wall.rows, 3);
    EXPECT_EQ(wall.columns, 2);
}

TEST(FanWallFit, TheCountsOfferedAreThoseAWallIsBuiltWith)
{
    EXPECT_EQ(FanWallFit::OfferedCounts(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 12, 15, 16}));
}

TEST(FanWallFit, AFourFanWallListsOnlyTheFansWhoseWallFitsThePart)
{
    // The price list of the demo archive: the first maker lists only the fans it prices.
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    QTemporaryDir charts;
    CMakerEngines engines;
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    ASSERT_TRUE(engines.Load(share, share + QStringLiteral("fans"), charts.path()).isEmpty());
    FanDutyPoint duty;
    duty.flow = 8000.0;   // m³/h, 2000 per fan
    duty.usefulStatic = 400.0;
    duty.fanCount = 4;
    duty.partWidth = duty.partBase = 1200.0;
    duty.partHeight = 1200.0;
    const std::vector<FanCandidate> answered =
        ZiehlAbeggSearch::Search(engines.FanSelect(), duty, ZiehlAbeggSearch::Account{});
    QString problem;
    const std::vector<FanSelectionRow> listed = FanSelection::Run(engines, duty, FanMaker::ZiehlAbegg, problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_FALSE(answered.empty());
    int fitting = 0;
    for (const FanCandidate& fan : answered)
        fitting += FanWallFit::Check(4, fan, 1200.0, 1200.0, fan.diameter).Fits() ? 1 : 0;
    EXPECT_LT(fitting, static_cast<int>(answered.size())) << "the demo data should hold fans too wide for the wall";
    for (const FanSelectionRow& row : listed) {
        EXPECT_TRUE(FanWallFit::Check(4, row.fan, 1200.0, 1200.0, row.fan.diameter).Fits()) << row.fan.article.toStdString();
        EXPECT_EQ(row.fan.wallRows, 2);
        EXPECT_EQ(row.fan.wallColumns, 2);
    }
    EXPECT_FALSE(listed.empty());
    EXPECT_LE(static_cast<int>(listed.size()), fitting);
}

} // namespace
