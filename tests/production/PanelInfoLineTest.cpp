// The panel menu's information line: the door kind's format with the drawn sizes and position,
// the PP mark, the note, the weight and the area (hand values).
#include "production/PanelInfoLine.h"

#include <gtest/gtest.h>

namespace {

const PanelInfoFormats kFormats{QStringLiteral("P %1x%2 @%3,%4"), QStringLiteral("D %1x%2 @%3,%4"), QStringLiteral("R %1x%2 @%3,%4"),
                                QStringLiteral("E %1x%2 @%3,%4")};

svilPann Panel(short door)
{
    svilPann p;
    p.lucex = 1200.0;
    p.lucey = 950.0;
    p.posx = 40.0;
    p.posy = 15.5;
    p.bDoor = door;
    p.Pesi = {10.0, 2.25, 0.5, 0.0, 0.0, 1.0};
    return p;
}

TEST(PanelInfoLineTest, ThePlainPanelsLineEndsWithItsWeightAndArea)
{
    // weight 10 + 2.25 + 0.5 + 1 = 13.75 kg; area 1.2 x 0.95 = 1.14 m²
    EXPECT_EQ(PanelInfoLine::Of(Panel(0), kFormats), QStringLiteral("P 1200.0x950.0 @40.0,15.5 13.8 kg 1.1 mq"));
}

TEST(PanelInfoLineTest, DoorsTakeTheirFormatAndMarksAndNotesFollowTheSizes)
{
    svilPann door = Panel(1);
    door.Num2 = 1;
    door.Testo2 = QStringLiteral("lato servizio");
    EXPECT_EQ(PanelInfoLine::Of(door, kFormats), QStringLiteral("D 1200.0x950.0 @40.0,15.5 PP (lato servizio) 13.8 kg 1.1 mq"));
    EXPECT_TRUE(PanelInfoLine::Of(Panel(2), kFormats).startsWith(QStringLiteral("R ")));
    // a blank removable-door format falls back to the door's
    PanelInfoFormats blank = kFormats;
    blank.removableDoor = QStringLiteral("  ");
    EXPECT_TRUE(PanelInfoLine::Of(Panel(2), blank).startsWith(QStringLiteral("D ")));
}

TEST(PanelInfoLineTest, AnEmptyPlaceAndAnEmptyEndWallTakeTheEmptyPlacesFormat)
{
    svilPann empty = Panel(0);
    empty.bEmpty = true;
    EXPECT_EQ(PanelInfoLine::Of(empty, kFormats), QStringLiteral("E 1200.0x950.0 @40.0,15.5 13.8 kg 1.1 mq"));
    // a door's kind still decides its format where its place is empty
    empty.bDoor = 1;
    EXPECT_TRUE(PanelInfoLine::Of(empty, kFormats).startsWith(QStringLiteral("D ")));
    // the end wall: the module's width and height, at the wall's origin
    EXPECT_EQ(PanelInfoLine::OfEmptyEndWall(1390.0, 990.0, kFormats), QStringLiteral("E 1390.0x990.0 @0.0,0.0"));
}

} // namespace
