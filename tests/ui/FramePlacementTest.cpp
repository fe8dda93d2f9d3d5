// The main window's saved placement kept on the screen's free area (hand-worked rectangles on a
// 1920 x 1040 area below a 40-pixel top panel).
#include "ui/FramePlacement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const QRect kAvailable(0, 40, 1920, 1040);

struct PlacementCase
{
    const char* name;
    QRect saved;
    QRect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class FramePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FramePlacementTest, KeepsTheWindowInsideTheFreeArea)
{
    EXPECT_EQ(FramePlacement::KeepOnScreen(GetParam().saved, kAvailable), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SavedPlacements, FramePlacementTest,
    ::testing::Values(PlacementCase{"InsideStaysPut", QRect(100, 100, 900, 600), QRect(100, 100, 900, 600)},
                      PlacementCase{"PastTheRightEdgeMovesLeft", QRect(1500, 100, 900, 600), QRect(1020, 100, 900, 600)},
                      PlacementCase{"AboveThePanelMovesDown", QRect(100, 0, 900, 600), QRect(100, 40, 900, 600)},
                      PlacementCase{"OnAScreenNoLongerThereComesBack", QRect(-3000, 200, 900, 600),
                                    QRect(0, 200, 900, 600)},
                      PlacementCase{"LargerThanTheScreenShrinks", QRect(50, 50, 2560, 1400), QRect(0, 40, 1920, 1040)},
                      PlacementCase{"NothingSavedFillsTheArea", QRect(), kAvailable}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
