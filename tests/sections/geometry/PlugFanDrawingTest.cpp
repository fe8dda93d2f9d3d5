// The production drawing of a plug fan, worked by hand from the placing rules for a series 1
// unit of 35 mm panels (profile 40, clearance 15, corner 30, base line 70 / 2 - 15 = 20 mm above
// the module's edge, 35 mm with the clearance in the side view): a 400 mm fan (outlet offset
// 200) of 500 mm installation length on 50 mm spring mounts 40 mm in, a 90 mm base profile and a
// 140 mm support, in a section starting 600 mm into its module.
#include "sections/geometry/PanelModuleFake.h"
#include "sections/geometry/Series1Casing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/fans/PlugFanDrawing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

PlugFanDrawing::Values Fan()
{
    PlugFanDrawing::Values v;
    v.start = 600.0;
    v.casing = Series1Casing();
    v.sectionHeight = 1040.0;
    v.outletOffset = 200;
    v.installLength = 500;
    v.fanWidth = 1500;
    v.fanHeight = 600;
    v.mountHeight = 50;
    v.mountOffset = 40;
    v.profileHeight = 90;
    v.supportWidth = 140;
    v.mountType = PlugFanDrawing::kSpringMounts;
    v.sideBlock = QStringLiteral("FANL");
    v.planBlock = QStringLiteral("FANP");
    return v;
}

std::vector<SectionBlockRecord> Drawn(const PlugFanDrawing::Values& v, std::vector<infoOggettiCad>* lines = nullptr)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 3);
    PlugFanDrawing::Draw(out, v);
    if (lines)
        *lines = module.m_entities;
    return module.m_blocks;
}

SectionBlockRecord Block(const char* name, int wall, double x, double y) { return {QString::fromLatin1(name), wall, x, y, 0.0, 3}; }

TEST(PlugFanDrawingTest, PlacesTheFanOnItsMountsAndProfilesWithItsInletLines)
{
    // mounts: 200 + 600 + 130 + 40 + 40 - 40 / 2 + 30 = 1020 and 500 - 40 - 40 + 200 + 600 + 130 - 140 / 2 = 1280,
    // on the 90 mm profiles at 35 + 90; the profiles (140 - 40) / 2 = 50 mm before them; the fan at
    // 200 + 600 + 40 + (2 x 15 + 30) / 2 - 30 = 840 (the module goes on after it), 35 + 90 + 50 up,
    // in plan at 1530 / 2 + 40 across
    std::vector<infoOggettiCad> lines;
    const std::vector<SectionBlockRecord> expected = {
        Block("AMM_M_5040_L", 1, 1020.0, 125.0), Block("AMM_M_5040_L", 1, 1280.0, 125.0),
        Block("OMEGABASV90", 1, 970.0, 35.0),    Block("OMEGABASV90", 1, 1230.0, 35.0),
        Block("FANL", 1, 840.0, 175.0),          Block("FANP", 4, 840.0, 805.0)};
    EXPECT_EQ(Drawn(Fan(), &lines), expected);
    ASSERT_EQ(lines.size(), 2u);
    // the inlet line from the side view's base line to 1040 - 35, in plan across the inner width
    EXPECT_EQ(lines[0].Num1, 1);
    EXPECT_DOUBLE_EQ(lines[0].Coord1, 840.0);
    EXPECT_DOUBLE_EQ(lines[0].Coord3, 35.0);
    EXPECT_DOUBLE_EQ(lines[0].Coord4, 1005.0);
    EXPECT_EQ(lines[1].Num1, 4);
    EXPECT_DOUBLE_EQ(lines[1].Coord3, 40.0);
    EXPECT_DOUBLE_EQ(lines[1].Coord4, 1570.0);
}

struct PlaceCase
{
    const char* name;
    void (*change)(PlugFanDrawing::Values&);
    std::vector<SectionBlockRecord> blocks;
};

class PlugFanPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlugFanPlaceTest, FollowsTheRuleOfItsCase)
{
    PlugFanDrawing::Values v = Fan();
    GetParam().change(v);
    EXPECT_EQ(Drawn(v), GetParam().blocks);
}

const PlaceCase kPlaces[] = {
    // rubber mounts take the offset first
    {"rubber", [](PlugFanDrawing::Values& v) { v.mountType = 578; },
     {Block("AMM_G_4050_L", 1, 1020.0, 125.0), Block("AMM_G_4050_L", 1, 1280.0, 125.0),
      Block("OMEGABASV90", 1, 970.0, 35.0), Block("OMEGABASV90", 1, 1230.0, 35.0), Block("FANL", 1, 840.0, 175.0),
      Block("FANP", 4, 840.0, 805.0)}},
    // mirrored at the module's end beside a plenum: 200 + 600 + 40 + 40 - 200, no mounts for an
    // EC fan, centred in 1030 - 30 above the base line
    {"mirrored EC beside a plenum",
     [](PlugFanDrawing::Values& v) {
         v.mirrored = true;
         v.endsModule = true;
         v.ec = true;
         v.plenumBeside = true;
     },
     {Block("FANL", 1, 680.0, 535.0), Block("FANP", 4, 680.0, 805.0)}},
    // a wall of 2 x 2 EC fans: rows at 35 + 1100 / 4 and 35 + 3 x 1100 / 4, columns at
    // 35 + 1600 / 4 and 35 + 3 x 1600 / 4; the fan at 200 + 600 + 40 + 15 - 30
    {"fan wall",
     [](PlugFanDrawing::Values& v) {
         v.ec = true;
         v.rows = 2;
         v.columns = 2;
     },
     {Block("FANL", 1, 825.0, 310.0), Block("FANL", 1, 825.0, 860.0), Block("FANP", 4, 825.0, 435.0),
      Block("FANP", 4, 825.0, 1235.0)}},
    // a high base frame of a large unit carries the fan: no profiles, and in plan the fan stands
    // 70 - (1530 - 1500) / 2 + 40 further across, measured from the other side for a left hand
    {"high base frame, left hand",
     [](PlugFanDrawing::Values& v) {
         v.highBaseFrame = true;
         v.baseFrameCarriesProfiles = true;
         v.rightHand = false;
     },
     {Block("AMM_M_5040_L", 1, 1020.0, 125.0), Block("AMM_M_5040_L", 1, 1280.0, 125.0), Block("FANL", 1, 840.0, 175.0),
      Block("FANP", 4, 840.0, 1610.0 - 900.0)}},
    // after a plenum longer than the clearance both mounts move back by the outlet offset
    {"after a long plenum", [](PlugFanDrawing::Values& v) { v.beforeLongPlenum = true; },
     {Block("AMM_M_5040_L", 1, 820.0, 125.0), Block("AMM_M_5040_L", 1, 1080.0, 125.0),
      Block("OMEGABASV90", 1, 770.0, 35.0), Block("OMEGABASV90", 1, 1030.0, 35.0), Block("FANL", 1, 840.0, 175.0),
      Block("FANP", 4, 840.0, 805.0)}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlugFanPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(PlugFanDrawingTest, AWallOfFourFansHasTwoCentresEachWay)
{
    // the centres at a quarter and three quarters of the length, plus half the double panel
    EXPECT_EQ(PlugFanDrawing::WallCentres(2, 2000.0, 70.0), (std::vector<double>{535.0, 1535.0}));
    EXPECT_EQ(PlugFanDrawing::WallCentres(1, 2000.0, 70.0), (std::vector<double>{1035.0}));
    EXPECT_TRUE(PlugFanDrawing::WallCentres(0, 2000.0, 70.0).empty());
}

} // namespace
