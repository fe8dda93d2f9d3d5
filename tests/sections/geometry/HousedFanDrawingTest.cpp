// The block inserts of a housed fan, worked by hand from the placing rules for a series 1 unit of
// 35 mm panels (profile 40, clearance 15, base line 35 mm in the side view): a 500 mm fan of
// housing 800 x 640 (shaft 300 and 250 mm in) on 50 mm rubber mounts 40 mm in, 65 mm base
// profiles and 140 x 40 mm motor supports, its motor of 90 mm shaft height on 300 mm slide rails
// 40 mm high, in a 1600 mm section starting 500 mm into its module (not at the module's end: the
// fan keeps 100 mm from it).
#include "sections/geometry/PanelModuleFake.h"
#include "sections/geometry/Series1Casing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/fans/HousedFanDrawing.h"
#include "sections/fans/HousedFanOutlet.h"

#include <gtest/gtest.h>

namespace {

HousedFanDrawing::Values Fan(int motorPosition)
{
    HousedFanDrawing::Values v;
    v.casing = Series1Casing();
    v.start = 500.0;
    v.length = v.lengthToNext = 1600.0;
    v.motorPosition = motorPosition;
    v.housingA = 800;
    v.housingB = 640;
    v.quotaC = 300;
    v.quotaD = 250;
    v.mountHeight = 50;
    v.mountOffset = 40;
    v.profileHeight = 65;
    v.supportWidth = 140;
    v.supportHeight = 40;
    v.fanWidth = 700;
    v.axisHeight = 90;
    v.value17 = 0.5;
    v.railBase = 300;
    v.railHeight = 40;
    v.sideFanBlock = QStringLiteral("FANL");
    v.planFanBlock = QStringLiteral("FANP");
    v.sideMotorBlock = QStringLiteral("MOTL");
    v.planMotorBlock = QStringLiteral("MOTP");
    v.diameter = 500;
    v.outletWidth = 560;
    v.outletHeight = 450;
    return v;
}

struct Drawing
{
    std::vector<SectionBlockRecord> blocks;
    std::vector<infoOggettiCad> entities;
};

Drawing Drawn(const HousedFanDrawing::Values& v)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 3);
    HousedFanDrawing::Draw(out, v);
    return {module.m_blocks, module.m_entities};
}

SectionBlockRecord Block(const char* name, int wall, double x, double y, double rotation = 0.0)
{
    return {QString::fromLatin1(name), wall, x, y, rotation, 3};
}

struct Case
{
    const char* name;
    HousedFanDrawing::Values values;
    std::vector<SectionBlockRecord> blocks;
    double dimension[4];   // fan point x, motor point x, motor point y, fan point y
};

} // namespace

TEST(HousedFanDrawingTest, PlacesMountsSupportsFanMotorAndTheShaftDimensionByTheMotorPosition)
{
    HousedFanDrawing::Values high = Fan(148);
    high.highBaseFrame = true;
    high.fanWidth = 1400;   // 65 mm beside it: the motor stands 70 mm off the side
    HousedFanDrawing::Values large = high;
    large.baseFrameCarriesProfiles = true;
    const Case cases[] = {
        // a = 1600 - (130 + 800 + 300) = 370; mounts at 370 + 500 + 5 + 70 + 20 = 965 and
        // 1600 + 500 - 130 - 90 = 1880 on the profiles at 35 + 65 = 100, the profiles 50 mm before
        // them; supports at 965 - 50 = 915 and 300 + 2 (40 + 500 + 370 - 25) - 915 = 1155, 35 + 65 +
        // 50 + 40 = 190 up; fan at 40 + 500 + 370 + 300 = 1210 and 190 up, in plan 1530 / 2 + 40;
        // motor at 40 + 500 + 370 - 25 + 150 = 1035, 35 + 130 + 50 + 40 + 40 = 295 up, in plan at 0;
        // the dimension from (1210 + 800 - 300, 190 + 640 - 250) to (1035, 295 + 0.5)
        {"motor beside the outlet (148)", Fan(148),
         {Block("AMM_G_4050_L", 1, 965.0, 100.0), Block("AMM_G_4050_L", 1, 1880.0, 100.0),
          Block("OMEGABASV65", 1, 915.0, 35.0), Block("OMEGABASV65", 1, 1830.0, 35.0),
          Block("CMOT40X80", 1, 915.0, 190.0), Block("CMOT40X80", 1, 1155.0, 190.0),
          Block("FANL", 1, 1210.0, 190.0), Block("FANP", 4, 1210.0, 805.0),
          Block("MOTL", 1, 1035.0, 295.0), Block("MOTP", 4, 1035.0, 0.0)},
         {1710.0, 1035.0, 295.5, 580.0}},
        // mounts at 100 + 500 + 300 + 20 - 25 + 640 = 1535 and 1535 - 300 - 140 - 40 = 1055; the
        // second support at 2 (40 + 500 + 100 + 20) + 2 x 640 + 300 - 25 + 40 - 1485 = 1430; fan
        // at 40 + 500 + 100 = 640; motor at 640 + 640 + 20 + 150 = 1450; the dimension from
        // (640 + 250, 190 + 800 - 300)
        {"top outlet at the start (619)", Fan(619),
         {Block("AMM_G_4050_L", 1, 1535.0, 100.0), Block("AMM_G_4050_L", 1, 1055.0, 100.0),
          Block("OMEGABASV65", 1, 1485.0, 35.0), Block("OMEGABASV65", 1, 1005.0, 35.0),
          Block("CMOT40X80", 1, 1485.0, 190.0), Block("CMOT40X80", 1, 1430.0, 190.0),
          Block("FANL", 1, 640.0, 190.0), Block("FANP", 4, 640.0, 805.0),
          Block("MOTL", 1, 1450.0, 295.0), Block("MOTP", 4, 1450.0, 0.0)},
         {890.0, 1450.0, 295.5, 690.0}},
        // a = 1600 - (640 + 100 + 300) = 560; mounts at 560 + 500 + 5 + 90 = 1155 and
        // 1600 + 500 - 80 - 90 = 1930; supports at 1105 and 300 + 2 (40 + 500 + 560 - 25) - 1105 =
        // 1345; fan at 40 + 500 + 560 + 300 = 1400; motor at 40 + 500 + 560 - 25 + 150 = 1225; the
        // dimension from (1400 + 640 - 250, 190 + 800 - 300)
        {"top outlet (149)", Fan(149),
         {Block("AMM_G_4050_L", 1, 1155.0, 100.0), Block("AMM_G_4050_L", 1, 1930.0, 100.0),
          Block("OMEGABASV65", 1, 1105.0, 35.0), Block("OMEGABASV65", 1, 1880.0, 35.0),
          Block("CMOT40X80", 1, 1105.0, 190.0), Block("CMOT40X80", 1, 1345.0, 190.0),
          Block("FANL", 1, 1400.0, 190.0), Block("FANP", 4, 1400.0, 805.0),
          Block("MOTL", 1, 1225.0, 295.0), Block("MOTP", 4, 1225.0, 0.0)},
         {1790.0, 1225.0, 295.5, 690.0}},
        // high base frame: mounts at 1600 + 500 - 130 - 800 + 5 + 90 = 1265 and, with
        // U = 500 + 40 + 1600 - 40 - 20 - 50 = 2030, 2030 - 130 = 1900; supports on the mounts
        // 20 mm on, 35 + 65 + 50 = 150 up; the fan at the first mount, in plan 805 + (160 - 65) + 40
        // across; the motor at 1265 + 150, turned, 40 + 70 across
        {"on a high base frame", high,
         {Block("AMM_G_4050_L", 1, 1265.0, 100.0), Block("AMM_G_4050_L", 1, 1900.0, 100.0),
          Block("OMEGABASV65", 1, 1215.0, 35.0), Block("OMEGABASV65", 1, 1850.0, 35.0),
          Block("CMOT40X80", 1, 1285.0, 150.0), Block("CMOT40X80", 1, 1920.0, 150.0),
          Block("FANL", 1, 1265.0, 190.0), Block("FANP", 4, 1265.0, 940.0),
          Block("MOTL", 1, 1415.0, 295.0), Block("MOTP", 4, 1415.0, 110.0, -3.1415926535897)},
         {1765.0, 1415.0, 295.5, 580.0}},
        {"the high base frame of a large unit carries the fan without profiles", large,
         {Block("AMM_G_4050_L", 1, 1265.0, 100.0), Block("AMM_G_4050_L", 1, 1900.0, 100.0),
          Block("CMOT40X80", 1, 1285.0, 150.0), Block("CMOT40X80", 1, 1920.0, 150.0),
          Block("FANL", 1, 1265.0, 190.0), Block("FANP", 4, 1265.0, 940.0),
          Block("MOTL", 1, 1415.0, 295.0), Block("MOTP", 4, 1415.0, 110.0, -3.1415926535897)},
         {1765.0, 1415.0, 295.5, 580.0}},
    };
    for (const Case& c : cases) {
        const Drawing d = Drawn(c.values);
        EXPECT_EQ(d.blocks, c.blocks) << c.name;
        ASSERT_EQ(d.entities.size(), 1u) << c.name;
        const infoOggettiCad& e = d.entities[0];
        EXPECT_EQ(e.Num1, HousedFanDrawing::kSideWall) << c.name;
        EXPECT_EQ(e.Tipo, 12) << c.name;
        EXPECT_EQ(e.Testo, QStringLiteral("QUOTEESECUTIVO")) << c.name;
        EXPECT_DOUBLE_EQ(e.Valore5, 4.0) << c.name;
        EXPECT_DOUBLE_EQ(e.Coord1, c.dimension[0]) << c.name;
        EXPECT_DOUBLE_EQ(e.Coord2, c.dimension[1]) << c.name;
        EXPECT_DOUBLE_EQ(e.Coord3, c.dimension[2]) << c.name;
        EXPECT_DOUBLE_EQ(e.Coord4, c.dimension[3]) << c.name;
    }
}

TEST(HousedFanDrawingTest, TheLeftHandMirrorsThePlanAndAFanWithoutMountsStandsOnItsSupports)
{
    HousedFanDrawing::Values v = Fan(148);
    v.highBaseFrame = true;
    v.fanWidth = 1400;
    v.rightHand = false;
    v.ec = true;
    // no mounts, no profiles; the EC fan centred on the free height: 35 + (1030 - 30) / 2; in plan
    // 1610 - 940 across, the motor 1610 - 110 - 90
    const std::vector<SectionBlockRecord> expected = {
        Block("CMOT40X80", 1, 1285.0, 150.0), Block("CMOT40X80", 1, 1920.0, 150.0),
        Block("FANL", 1, 1265.0, 535.0),      Block("FANP", 4, 1265.0, 670.0),
        Block("MOTL", 1, 1415.0, 295.0),      Block("MOTP", 4, 1415.0, 1410.0, -3.1415926535897)};
    EXPECT_EQ(Drawn(v).blocks, expected);
}

TEST(HousedFanDrawingTest, AFanWithoutMotorGetsNoMotorAndNoDimension)
{
    HousedFanDrawing::Values v = Fan(148);
    v.sideMotorBlock.clear();
    v.planMotorBlock.clear();
    const Drawing d = Drawn(v);
    EXPECT_EQ(d.blocks.size(), 8u);
    EXPECT_TRUE(d.entities.empty());
}

namespace {

// A rectangle as the entity records it: wall, corner x, width, corner y, second y.
struct Rect
{
    int wall;
    double x, width, y, y2;
    bool operator==(const Rect&) const = default;
};

std::vector<Rect> Rects(const std::vector<infoOggettiCad>& entities)
{
    std::vector<Rect> rects;
    for (const infoOggettiCad& e : entities) {
        if (e.Tipo == CadEntityWriter::kRectangle)
            rects.push_back({e.Num1, e.Coord1, e.Coord2, e.Coord3, e.Coord4});
    }
    return rects;
}

std::vector<Rect> OutletRects(const HousedFanDrawing::Values& v)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 3);
    HousedFanOutlet::Draw(out, v);
    HousedFanOutlet::DrawFrontOutline(out, v);
    return Rects(module.m_entities);
}

// The two flanges of a flexible joint on `wall` ending at `xEnd` with its top edge at `top`,
// `b` high: 5 mm thick, 30 mm past both edges, at the joint's start and at its end.
std::vector<Rect> Flanges(int wall, double xEnd, double top, double b)
{
    return {{wall, xEnd - 130.0, 5.0, top - b - 30.0, top + 30.0}, {wall, xEnd, -5.0, top - b - 30.0, top + 30.0}};
}

std::vector<Rect> Joined(std::initializer_list<std::vector<Rect>> parts)
{
    std::vector<Rect> all;
    for (const std::vector<Rect>& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct OutletCase
{
    const char* name;
    HousedFanDrawing::Values values;
    std::vector<Rect> rects;
};

} // namespace

TEST(HousedFanDrawingTest, TheOutletGetsItsJointsAndItsMouthInTheFrontViewAtTheDecksEnd)
{
    // hand calculation, 560 x 450 mouth: across (1530 - 560) / 2 + 40 = 525; the joints end at the
    // end of the fan's run, 40 + 500 + 1600 = 2140; a second one 130 + 40 further, at 2310
    HousedFanDrawing::Values end = Fan(148);
    end.endsLevel = true;
    HousedFanDrawing::Values second = end;
    second.secondBand = true;
    HousedFanDrawing::Values atEnd = Fan(176);
    atEnd.endsLevel = true;
    HousedFanDrawing::Values atStart = Fan(619);
    atStart.endsLevel = true;
    HousedFanDrawing::Values high = end;
    high.highBaseFrame = true;
    high.fanWidth = 1400;
    HousedFanDrawing::Values highLeft = high;
    highLeft.rightHand = false;
    HousedFanDrawing::Values top = Fan(149);
    top.endsLevel = true;
    HousedFanDrawing::Values topTwice = top;
    topTwice.secondBand = true;
    const OutletCase cases[] = {
        // the mouth's top 35 + 40 + 65 + 50 + 800 = 990 up; in plan 525 + 560 = 1085 across
        {"inside its deck: the joints only", Fan(148), Joined({Flanges(1, 2140.0, 990.0, 450.0), Flanges(4, 2140.0, 1085.0, 560.0)})},
        {"at the deck's end the mouth in the front view", end,
         Joined({Flanges(1, 2140.0, 990.0, 450.0), Flanges(4, 2140.0, 1085.0, 560.0), {{2, 525.0, 560.0, 540.0, 990.0}}})},
        {"a second band", second,
         Joined({Flanges(1, 2140.0, 990.0, 450.0), Flanges(4, 2140.0, 1085.0, 560.0), Flanges(1, 2310.0, 990.0, 450.0),
                 Flanges(4, 2310.0, 1085.0, 560.0), {{2, 525.0, 560.0, 540.0, 990.0}}})},
        // the motor at the end: the mouth's own height instead of the housing, 35 + 155 + 450 = 640
        {"motor at the end (176)", atEnd,
         Joined({Flanges(1, 2140.0, 640.0, 450.0), Flanges(4, 2140.0, 1085.0, 560.0), {{2, 525.0, 560.0, 190.0, 640.0}}})},
        // 619: its housing turned like a top outlet's, the mouth's top at the housing's top as
        // for 148, 990 (not on the base line, which would draw the mouth below the floor); a
        // vertical outlet: the joint rising to the roof (below)
        {"top outlet at the start (619)", atStart,
         {{1, 1017.5, 565.0, 787.0, 790.0}, {3, 1017.5, 565.0, 787.0, 790.0}, {1, 1017.5, 565.0, 917.0, 920.0},
          {3, 1017.5, 565.0, 917.0, 920.0}, {1, 1050.0, 500.0, 920.0, 1050.0}, {3, 1050.0, 500.0, 920.0, 1050.0},
          {2, 525.0, 560.0, 540.0, 990.0}}},
        // the high base frame moves fan and mouth across by 40 + (90 + 70 - 65): 620 + 40 = 660,
        // in plan to 1220; on the left hand from 1610 - 660 = 950 down
        {"on a high base frame", high,
         Joined({Flanges(1, 2140.0, 990.0, 450.0), Flanges(4, 2140.0, 1220.0, 560.0), {{2, 660.0, 560.0, 540.0, 990.0}}})},
        {"on a high base frame, left hand", highLeft,
         Joined({Flanges(1, 2140.0, 990.0, 450.0), Flanges(4, 2140.0, 950.0, 560.0), {{2, 660.0, 560.0, 540.0, 990.0}}})},
        // top outlet: the 500 mm joint centred at 500 + (1600 + 500) / 2 = 1550, from 1050 - 260 =
        // 790 to 920 (flanges 3 mm under both ends, 32.5 mm past its sides), the duct on to the roof
        // at 20 + 1030 = 1050; no mouth in the front view
        {"top outlet (149)", top,
         {{1, 1017.5, 565.0, 787.0, 790.0}, {3, 1017.5, 565.0, 787.0, 790.0}, {1, 1017.5, 565.0, 917.0, 920.0},
          {3, 1017.5, 565.0, 917.0, 920.0}, {1, 1050.0, 500.0, 920.0, 1050.0}, {3, 1050.0, 500.0, 920.0, 1050.0}}},
        // the second joint from 790 + 130 + 40 = 960 up to the roof, without a duct
        {"top outlet with a second band", topTwice,
         {{1, 1017.5, 565.0, 787.0, 790.0}, {3, 1017.5, 565.0, 787.0, 790.0}, {1, 1017.5, 565.0, 917.0, 920.0},
          {3, 1017.5, 565.0, 917.0, 920.0}, {1, 1050.0, 500.0, 920.0, 1050.0}, {3, 1050.0, 500.0, 920.0, 1050.0},
          {1, 1017.5, 565.0, 957.0, 960.0}, {3, 1017.5, 565.0, 957.0, 960.0}, {1, 1017.5, 565.0, 1047.0, 1050.0},
          {3, 1017.5, 565.0, 1047.0, 1050.0}}},
    };
    for (const OutletCase& c : cases)
        EXPECT_EQ(OutletRects(c.values), c.rects) << c.name;
}

TEST(HousedFanDrawingTest, TheFrontOutlineIsARectangleOnTheDefaultLayer)
{
    HousedFanDrawing::Values v = Fan(148);
    v.endsLevel = true;
    PanelModuleFake module;
    CadEntityWriter out(module, 3);
    out.SetLayer(QString());
    HousedFanOutlet::DrawFrontOutline(out, v);
    ASSERT_EQ(module.m_entities.size(), 1u);
    EXPECT_EQ(module.m_entities[0].Num1, HousedFanOutlet::kFrontWall);
    EXPECT_EQ(module.m_entities[0].Testo, QStringLiteral("int"));
    EXPECT_DOUBLE_EQ(module.m_entities[0].Valore5, 0.0);
}

namespace {

// A measured dimension as the entity records it: wall, x, from, to.
struct Span
{
    int wall;
    double x, from, to;
    bool operator==(const Span&) const = default;
};

} // namespace

TEST(HousedFanDrawingTest, AFanWallIsDimensionedOverItsRowsAndColumns)
{
    HousedFanDrawing::Values v = Fan(148);
    v.wallRows = 2;
    v.wallColumns = 2;
    v.fanHeight = 400;
    // hand calculation: rows over the outer height 1100, pitch 550 from 70 / 2 = 35: centres 310
    // and 860, fans 400 high from 110 to 510 and 660 to 1060, the cells closing at 35 and 1135;
    // columns over 1600, pitch 800: centres 435 and 1235, fans 700 wide from 85 to 785 and 885 to
    // 1585, cells closing at 35 and 1635; all at the fan's x, 1210
    const std::vector<Span> expected = {
        {1, 1210.0, 110.0, 510.0}, {1, 1210.0, 510.0, 660.0}, {1, 1210.0, 660.0, 1060.0},
        {1, 1210.0, 35.0, 110.0},  {1, 1210.0, 1060.0, 1135.0}, {4, 1210.0, 85.0, 785.0},
        {4, 1210.0, 785.0, 885.0}, {4, 1210.0, 885.0, 1585.0}, {4, 1210.0, 35.0, 85.0},
        {4, 1210.0, 1585.0, 1635.0}};
    for (const bool endsLevel : {false, true}) {
        v.endsLevel = endsLevel;
        std::vector<Span> spans;
        for (const infoOggettiCad& e : Drawn(v).entities) {
            if (e.Tipo != CadEntityWriter::kMeasuredDimension)
                continue;
            EXPECT_EQ(e.Testo, endsLevel ? QStringLiteral("QUOTE") : QStringLiteral("QUOTEESECUTIVO"));
            EXPECT_DOUBLE_EQ(e.Coord1, e.Coord2);
            spans.push_back({e.Num1, e.Coord1, e.Coord3, e.Coord4});
        }
        EXPECT_EQ(spans, expected) << endsLevel;
    }
}

TEST(HousedFanDrawingTest, NoMouthOfTheFrontViewStandsBelowTheFloor)
{
    // hand calculation: the floor line is the base line, 35; every position's mouth starts at or
    // above it (the lowest, 176, from 35 + 155 = 190)
    for (const int position : {148, 176, 619, 0}) {
        HousedFanDrawing::Values v = Fan(position);
        v.endsLevel = true;
        for (const Rect& r : OutletRects(v)) {
            if (r.wall == HousedFanOutlet::kFrontWall) {
                EXPECT_GE(r.y, HousedFanDrawing::SideBase(v)) << position;
            }
        }
    }
}

namespace {

std::vector<SectionBlockRecord> FanBlocks(const HousedFanDrawing::Values& v)
{
    std::vector<SectionBlockRecord> fans;
    for (const SectionBlockRecord& b : Drawn(v).blocks) {
        if (b.name.startsWith(QStringLiteral("FAN")))
            fans.push_back(b);
    }
    return fans;
}

} // namespace

TEST(HousedFanDrawingTest, AFanWallInsertsItsFanOncePerColumnAndRowByRowWithAnEcOrPermanentMagnetMotor)
{
    HousedFanDrawing::Values wall = Fan(148);
    wall.wallRows = 2;
    wall.wallColumns = 2;
    wall.fanHeight = 400;
    HousedFanDrawing::Values magnets = wall;
    magnets.permanentMagnet = true;
    HousedFanDrawing::Values ec = wall;
    ec.ec = true;
    HousedFanDrawing::Values row = Fan(148);
    row.wallRows = 1;
    row.wallColumns = 3;
    // hand calculation: all at the fan's x, 1210; columns over the outer width 1600 from
    // 70 / 2 = 35, pitch 800: 435 and 1235; three columns, pitch 533.33: 301.67, 835, 1368.33;
    // rows over the outer height 1100, pitch 550: 310 and 860; the single side view block on its
    // supports at 190 (an EC fan without mounts centred on the free height, 35 + (1030 - 30) / 2)
    const struct
    {
        const char* name;
        HousedFanDrawing::Values values;
        std::vector<SectionBlockRecord> fans;
    } cases[] = {
        {"single fan", Fan(148), {Block("FANL", 1, 1210.0, 190.0), Block("FANP", 4, 1210.0, 805.0)}},
        {"2 x 2 wall", wall,
         {Block("FANL", 1, 1210.0, 190.0), Block("FANP", 4, 1210.0, 435.0), Block("FANP", 4, 1210.0, 1235.0)}},
        {"2 x 2 wall, permanent-magnet motors", magnets,
         {Block("FANL", 1, 1210.0, 310.0), Block("FANL", 1, 1210.0, 860.0), Block("FANP", 4, 1210.0, 435.0),
          Block("FANP", 4, 1210.0, 1235.0)}},
        {"2 x 2 wall, EC motors", ec,
         {Block("FANL", 1, 1210.0, 310.0), Block("FANL", 1, 1210.0, 860.0), Block("FANP", 4, 1210.0, 435.0),
          Block("FANP", 4, 1210.0, 1235.0)}},
        {"one row of three", row,
         {Block("FANL", 1, 1210.0, 190.0), Block("FANP", 4, 1210.0, 35.0 + 800.0 / 3.0),
          Block("FANP", 4, 1210.0, 835.0), Block("FANP", 4, 1210.0, 35.0 + 4000.0 / 3.0)}},
    };
    for (const auto& c : cases) {
        const std::vector<SectionBlockRecord> fans = FanBlocks(c.values);
        ASSERT_EQ(fans.size(), c.fans.size()) << c.name;
        for (size_t i = 0; i < fans.size(); ++i) {
            EXPECT_EQ(fans[i].name, c.fans[i].name) << c.name << " " << i;
            EXPECT_NEAR(fans[i].x, c.fans[i].x, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(fans[i].y, c.fans[i].y, 1e-9) << c.name << " " << i;
        }
    }
    // mounts, profiles, supports and the motor stay one set for the wall
    EXPECT_EQ(Drawn(wall).blocks.size(), Drawn(Fan(148)).blocks.size() + 1);
}

TEST(HousedFanDrawingTest, TheSupportFrameStandsUnderEachRowOfAFanWall)
{
    HousedFanDrawing::Values wall = Fan(148);
    wall.wallRows = 2;
    wall.wallColumns = 2;
    wall.fanHeight = 400;
    // hand calculation: the rows' centres 310 and 860 less half the 400 mm fans; a single fan's
    // frame on the base line, 35
    EXPECT_EQ(HousedFanDrawing::FrameFeet(wall), (std::vector<double>{110.0, 660.0}));
    EXPECT_EQ(HousedFanDrawing::FrameFeet(Fan(148)), std::vector<double>{35.0});
}

TEST(HousedFanDrawingTest, ASingleFanOrAOneByOneWallHasNoChain)
{
    for (const auto& [rows, columns] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 3}}) {
        HousedFanDrawing::Values v = Fan(148);
        v.wallRows = rows;
        v.wallColumns = columns;
        for (const infoOggettiCad& e : Drawn(v).entities)
            EXPECT_NE(e.Tipo, CadEntityWriter::kMeasuredDimension) << rows << "x" << columns;
    }
    HousedFanDrawing::Values row = Fan(148);
    row.wallRows = 1;
    row.wallColumns = 3;   // one row of three fans side by side
    int side = 0, plan = 0;
    for (const infoOggettiCad& e : Drawn(row).entities) {
        if (e.Tipo == CadEntityWriter::kMeasuredDimension)
            ++(e.Num1 == HousedFanDrawing::kSideWall ? side : plan);
    }
    EXPECT_EQ(side, 3);   // the fan and its two closing cells
    EXPECT_EQ(plan, 7);   // three fans, two gaps, two closings
}
