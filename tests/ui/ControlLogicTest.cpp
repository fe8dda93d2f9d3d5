// The headless parts of the shared controls: the long-work feedback, the colour table of the
// picker and the placement of the drawing preview.
#include "ui/ColourTable.h"
#include "ui/PreviewPlacement.h"
#include "platform/WorkFeedback.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct PercentCase
{
    int upper, lower;
    int shownUpper, shownLower;   // starting from 30 / 30
};

std::ostream& operator<<(std::ostream& os, const PercentCase& c) { return os << c.upper << " / " << c.lower; }

class WorkFeedbackPercentTest : public ::testing::TestWithParam<PercentCase> {};

// Both bars start at 30, so an ignored value shows as 30 and a clamped one as 0 or 100. For 101 /
// 150 the upper bar stays at 30 while the lower goes to 100: refusing the upper value does not
// discard the lower one.
TEST_P(WorkFeedbackPercentTest, IgnoresUpperOutsideTheRangeAndClampsLower)
{
    WorkFeedback feedback;
    feedback.SetPercentComplete(30, 30);
    feedback.SetPercentComplete(GetParam().upper, GetParam().lower);
    EXPECT_EQ(feedback.UpperPercent(), GetParam().shownUpper);
    EXPECT_EQ(feedback.LowerPercent(), GetParam().shownLower);
}

INSTANTIATE_TEST_SUITE_P(Values, WorkFeedbackPercentTest,
                         ::testing::Values(PercentCase{-1, -5, 30, 0}, PercentCase{101, 150, 30, 100},
                                           PercentCase{0, 0, 0, 0}, PercentCase{100, 100, 100, 100},
                                           PercentCase{55, 42, 55, 42}));

TEST(WorkFeedbackTest, NullTextKeepsTheLineEmptyTextClearsIt)
{
    WorkFeedback feedback;
    feedback.SetMessageText(QStringLiteral("Loading"), QStringLiteral("Section 1"));
    // QString() is null and means that the line is left alone, whereas the literal "" further down
    // is empty but not null and clears it. Testing with isEmpty() alone would merge the two cases.
    feedback.SetMessageText(QString(), QStringLiteral("Section 2"));
    EXPECT_EQ(feedback.FirstLine(), QStringLiteral("Loading"));
    EXPECT_EQ(feedback.SecondLine(), QStringLiteral("Section 2"));
    feedback.SetMessageText(QStringLiteral(""));
    EXPECT_TRUE(feedback.FirstLine().isEmpty());
}

TEST(WorkFeedbackTest, CancelClearsKeepGoingOnce)
{
    WorkFeedback feedback;
    QSignalSpy cancelled(&feedback, &WorkFeedback::Cancelled);
    EXPECT_TRUE(feedback.KeepGoing());
    feedback.Cancel();
    feedback.Cancel();
    EXPECT_FALSE(feedback.KeepGoing());
    // The second Cancel changes nothing and sends no further signal, so a listener reacts once
    // however often the user presses.
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(WorkFeedbackTest, CountedStepsFillTheLowerBar)
{
    WorkFeedback feedback;
    feedback.SetStepCount(3);   // a save: two sections and the offer row
    feedback.StepIt(QStringLiteral("Offer"));
    // One step of three is 100 / 3, shown as the whole number 33.
    EXPECT_EQ(feedback.LowerPercent(), 33);
    feedback.StepIt(QStringLiteral("Fan section"));
    feedback.StepIt();
    feedback.StepIt();   // one too many stays at the end
    EXPECT_EQ(feedback.LowerPercent(), 100);
    // The fourth step is not counted, so the percentage cannot pass 100. The steps without a text
    // leave the second line as the last named step wrote it.
    EXPECT_EQ(feedback.StepsDone(), 3);
    EXPECT_EQ(feedback.SecondLine(), QStringLiteral("Fan section"));
}

TEST(ColourTableTest, FindsColoursRowByRow)
{
    EXPECT_EQ(ColourTable::Find(QColor(255, 0, 0)), (ColourTable::Cell{2, 0}));
    EXPECT_EQ(ColourTable::Find(QColor(255, 255, 255)), (ColourTable::Cell{4, 7}));
    // A colour that is not in the table gives the cell (-2, -2), not a nearest match.
    EXPECT_EQ(ColourTable::Find(QColor(1, 2, 3)), (ColourTable::Cell{-2, -2}));
    // The trailing space is part of the stored name, so trimming the table's texts would break
    // this check.
    EXPECT_EQ(ColourTable::Name(4, 3), QStringLiteral("Pale green "));
    EXPECT_EQ(ColourTable::Colour(0, 1), QColor(165, 42, 0));
}

struct MoveCase
{
    ColourTable::Cell from;
    ColourTable::Move move;
    ColourTable::Cell to;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    // The names are indexed by the enum's value, so they have to stand in the same order as the
    // enumerators; otherwise a failed case would be reported with the wrong key.
    static const char* const kMoves[] = {"left", "right", "up", "down"};
    *os << "(" << c.from.row << "," << c.from.column << ") " << kMoves[static_cast<int>(c.move)] << " -> (" << c.to.row
        << "," << c.to.column << ")";
}

class ColourTableMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ColourTableMoveTest, ArrowKeysMoveTheHighlight)
{
    EXPECT_EQ(ColourTable::Moved(GetParam().from, GetParam().move), GetParam().to);
}

using M = ColourTable::Move;
// Left and right wrap within the row: from (2,0) left goes to (2,7). Up and down do not wrap but
// leave the table, to (-2,-2). From (-1,-1) a key enters the table: left at the last cell (4,7),
// up at the start of the last row, right and down at (0,0).
INSTANTIATE_TEST_SUITE_P(
    Keys, ColourTableMoveTest,
    ::testing::Values(MoveCase{{-1, -1}, M::Left, {4, 7}}, MoveCase{{-1, -1}, M::Right, {0, 0}},
                      MoveCase{{-1, -1}, M::Up, {4, 0}}, MoveCase{{-1, -1}, M::Down, {0, 0}},
                      MoveCase{{-2, -2}, M::Down, {0, 0}}, MoveCase{{2, 0}, M::Left, {2, 7}},
                      MoveCase{{2, 7}, M::Right, {2, 0}}, MoveCase{{0, 3}, M::Up, {-2, -2}},
                      MoveCase{{4, 3}, M::Down, {-2, -2}}, MoveCase{{1, 1}, M::Down, {2, 1}}));

// Hand calculation for a 220 x 120 client: area (5,5) 210 x 110, box (5,5) 200 x 100.
struct PlaceCase
{
    int pictureW, pictureH;
    double ratio;
    int zoom;
    QRect expected;
};

std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << c.pictureW << "x" << c.pictureH << " zoom " << c.zoom; }

class PreviewPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PreviewPlacementTest, FitsScalesAndCentres)
{
    const auto& c = GetParam();
    EXPECT_EQ(PreviewPlacement::Place(QSize(c.pictureW, c.pictureH), QRect(0, 0, 220, 120), c.ratio, c.zoom), c.expected);
}

// For 400 x 100 the width limits the scale to 0.5, which gives 200 x 50 and y = 5 + (100 - 50) / 2
// = 30. At zoom 50 the size is 100 x 25, so x = 5 + 50 = 55 and y = 5 + 37.5, cut to 42. With
// ratio 2 the height of 200 first becomes 100, and the result is the same as in the first case.
INSTANTIATE_TEST_SUITE_P(
    HandCalculated, PreviewPlacementTest,
    ::testing::Values(PlaceCase{400, 100, 1.0, 100, QRect(5, 30, 200, 50)},     // fills the width
                      PlaceCase{100, 100, 1.0, 100, QRect(55, 5, 100, 100)},    // fills the height
                      PlaceCase{400, 100, 1.0, 50, QRect(55, 42, 100, 25)},     // half, centred
                      PlaceCase{400, 100, 1.0, 0, QRect(5, 30, 200, 50)},       // zoom 0 drawn as 100
                      PlaceCase{400, 100, 1.0, 150, QRect(5, 30, 200, 50)},     // zoom 150 drawn as 100
                      PlaceCase{400, 200, 2.0, 100, QRect(5, 30, 200, 50)},     // heights divided by the ratio
                      PlaceCase{400, 100, 0.0, 100, QRect(5, 30, 200, 50)}));   // ratio 0 taken as 1

TEST(PreviewPlacementZoomTest, OutOfRangeZoomBecomes100)
{
    // A zoom outside the range is replaced by 100 and not clamped to the nearest limit, so 0 gives
    // full size and not the smallest one.
    EXPECT_EQ(PreviewPlacement::ValidZoom(0), 100);
    EXPECT_EQ(PreviewPlacement::ValidZoom(150), 100);
    EXPECT_EQ(PreviewPlacement::ValidZoom(50), 50);
}

}
