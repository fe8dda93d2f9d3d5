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
