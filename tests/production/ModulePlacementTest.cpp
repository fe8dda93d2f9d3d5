// The modules of a unit laid along their lines by their outer lengths (start profile + length +
// end profile), the pieces over another module's sections standing over them, and where the
// drawings and the 3D model start each line. Hand-worked positions below; the sections are
// fixed lengths, so that no catalogue is needed.
#include "production/ModulePlacement.h"
#include "production/PanelisationUnits.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

infoPannelliSezione Module(double startX, double length, double start, double end, bool upper = false)
{
    infoPannelliSezione m;
    m.startX = startX;
    m.length = length;
    m.startProfile = start;
    m.endProfile = end;
    m.upperLine = upper;
    return m;
}

class ModulePlacementTest : public ::testing::Test
{
protected:
    CBaseSect* Section(double length)
    {
        m_sections.push_back(std::make_unique<PanelSection>(10, length, 1000.0, false));
        return m_sections.back().get();
    }
    std::vector<std::unique_ptr<CBaseSect>> m_sections;
};

} // namespace

// hand calculation: a module of 50 + 3220 + 36 = 3306 mm, then one of 36 + 3660 + 50 = 3746 mm:
// the second starts at 3306 (not at 3220 + 2 x 50 = 3320, the pitch of two full profiles), the
// line is 7052 mm long.
TEST_F(ModulePlacementTest, ModulesOfALineStandAgainstEachOther)
{
    std::vector<infoPannelliSezione> modules{Module(0.0, 3220.0, 50.0, 36.0), Module(3320.0, 3660.0, 36.0, 50.0)};
    ModulePlacement(modules, 50.0, false, false).Place();
    EXPECT_DOUBLE_EQ(modules[1].startX, 3306.0);
    EXPECT_DOUBLE_EQ(ModulePlacement::Extent(modules, 50.0, false), 7052.0);
}

// hand calculation: the lower module holds sections of 310, 1430 and 1480 mm (3220) from x 0
// with a 50 mm start profile; a piece of the other line over its last section (1480) with its
// own 50 mm profile stands at 0 + 50 + 3220 - 1480 - 50 = 1740, its inside right over the
// section's (1790 to 3270). An upper module before it ends at 1740 (1000 + 2 x 50 long: from
// 640), one after it starts at 1740 + 1580 = 3320.
TEST_F(ModulePlacementTest, APieceStandsOverItsSectionsAndItsLineAgainstIt)
{
    infoPannelliSezione lower = Module(0.0, 3220.0, 50.0, 36.0);
    CBaseSect* last = Section(1480.0);
    lower.sections = {Section(310.0), Section(1430.0), last};
    infoPannelliSezione piece = Module(0.0, 1480.0, 50.0, 50.0, true);
    piece.piece = 1;
    piece.sections = {last};
    std::vector<infoPannelliSezione> modules{Module(0.0, 1000.0, 50.0, 50.0, true), lower, piece,
                                             Module(1500.0, 900.0, 50.0, 50.0, true)};
    ModulePlacement(modules, 50.0, false, false).Place();
    EXPECT_DOUBLE_EQ(modules[1].startX, 0.0);
    EXPECT_DOUBLE_EQ(modules[2].startX, 1740.0);
    EXPECT_DOUBLE_EQ(modules[0].startX, 640.0);
    EXPECT_DOUBLE_EQ(modules[3].startX, 3320.0);
}

// hand calculation: in a unit joined in line the lower module holds a filter of 600 and the
// recovery of 2000 (x 0, profiles 50); the recovery's upper piece stands at 0 + 50 + 2600 - 2000
// - 50 = 600. The return part's fan on top (section 2, 1000) is placed in the unit's order, before
// the piece, whatever start the division gave it (780 here, past the piece's 600): it ends at
// 600, from 600 - 1100 = -500. Ordered by the division's start it would follow the piece, from
// 600 + 2100 = 2700.
TEST_F(ModulePlacementTest, ALineOfAUnitJoinedInLineStandsInTheUnitsOrder)
{
    infoPannelliSezione lower = Module(0.0, 2600.0, 50.0, 50.0);
    CBaseSect* recovery = Section(2000.0);
    lower.sections = {Section(600.0), recovery};
    lower.firstSection = 1;
    infoPannelliSezione piece = Module(600.0, 2000.0, 50.0, 50.0, true);
    piece.piece = 1;
    piece.sections = {recovery};
    piece.firstSection = 3;
    infoPannelliSezione fan = Module(780.0, 1000.0, 50.0, 50.0, true);
    fan.sections = {Section(1000.0)};
    fan.firstSection = 2;
    std::vector<infoPannelliSezione> modules{lower, piece, fan};
    ModulePlacement(modules, 50.0, false, true).Place();
    EXPECT_DOUBLE_EQ(modules[1].startX, 600.0);
    EXPECT_DOUBLE_EQ(modules[2].startX, -500.0);
    modules = {lower, piece, fan};
    ModulePlacement(modules, 50.0, false, false).Place();
    EXPECT_DOUBLE_EQ(modules[2].startX, 2700.0) << "a unit of other kinds keeps the division's order";
}

// The technical compartment keeps its place and counts for no line.
TEST_F(ModulePlacementTest, TheTechnicalCompartmentStaysBesideTheUnit)
{
    infoPannelliSezione compartment = Module(400.0, 1250.0, 25.0, 25.0);
    compartment.name = infoPannelliSezione::kTechCompartmentName;
    std::vector<infoPannelliSezione> modules{Module(0.0, 2300.0, 40.0, 40.0), compartment};
    ModulePlacement(modules, 40.0, true, false).Place();
    EXPECT_DOUBLE_EQ(modules[1].startX, 400.0);
    EXPECT_DOUBLE_EQ(ModulePlacement::Extent(modules, 40.0, false), 2380.0);
    EXPECT_EQ(ModulePlacement::LineOrigins(modules, false), std::make_pair(0.0, 0.0));
}

// A lower line of 40 + 2600 + 40 from 0 and an upper one of 40 + 1000 + 40 from -480, then 40 +
// 2600 + 40 from 600: from their shared origin, -480, the lower line reaches 480 + 2680 = 3160,
// the upper one 480 + 600 + 2680 = 3760, so the unit is 3760 long (the longer line alone, 2680,
// would leave out the 480 mm the upper line starts before the lower one). Each line from its own
// start (a stacked unit): the upper one reaches 1080 + 2680 = 3760 from -480, the lower 2680.
TEST_F(ModulePlacementTest, TheUnitIsAsLongAsItsLinesReachFromTheirOrigin)
{
    const std::vector<infoPannelliSezione> modules{Module(0.0, 2600.0, 40.0, 40.0),
                                                   Module(-480.0, 1000.0, 40.0, 40.0, true),
                                                   Module(600.0, 2600.0, 40.0, 40.0, true)};
    const std::optional<ModulePlacement::Reach> lower = ModulePlacement::LineReach(modules, false, 40.0, true);
    ASSERT_TRUE(lower);
    EXPECT_DOUBLE_EQ(lower->from, 480.0);
    EXPECT_DOUBLE_EQ(lower->to, 3160.0);
    EXPECT_DOUBLE_EQ(ModulePlacement::Extent(modules, 40.0, true), 3760.0);
    EXPECT_DOUBLE_EQ(ModulePlacement::LineReach(modules, false, 40.0, false)->to, 2680.0);
    EXPECT_DOUBLE_EQ(ModulePlacement::Extent(modules, 40.0, false), 3760.0);
    EXPECT_FALSE(ModulePlacement::LineReach({modules[0]}, true, 40.0, true)) << "no upper line";
}

struct OriginCase
{
    const char* name;
    bool shared;
    std::pair<double, double> expected;
};

class LineOriginsTest : public ::testing::TestWithParam<OriginCase> {};

// A lower line from 2500 (modules at 2500 and 3700) and an upper line from 300: each from its own
// start (a stacked unit), or both from 300 (a unit joined in line).
TEST_P(LineOriginsTest, EachLineOrBothFromTheSmallestStart)
{
    std::vector<infoPannelliSezione> modules{Module(2500.0, 1000.0, 40.0, 40.0), Module(3700.0, 1000.0, 40.0, 40.0),
                                             Module(300.0, 1000.0, 40.0, 40.0, true)};
    EXPECT_EQ(ModulePlacement::LineOrigins(modules, GetParam().shared), GetParam().expected);
    modules.pop_back();
    EXPECT_EQ(ModulePlacement::LineOrigins(modules, GetParam().shared).first, 2500.0) << "without an upper line";
}

INSTANTIATE_TEST_SUITE_P(Lines, LineOriginsTest,
                         ::testing::Values(OriginCase{"OwnStarts", false, {2500.0, 300.0}},
                                           OriginCase{"SharedStart", true, {300.0, 300.0}}),
                         [](const auto& info) { return std::string(info.param.name); });
