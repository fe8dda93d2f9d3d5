// The runs of the two decks of the production drawing: each line's outer length up to the
// supply part (modules with their profiles), turned into where the upper deck stands against
// the lower one, by junction, stacking and split, against runs summed by hand.
#include "production/DeckOffsets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ModuleSpec
{
    double length;
    bool upper = false;
    bool supplyStart = false;
    short firstSection = 1;
    bool compartment = false;
};

struct DeckCase
{
    std::string name;
    DeckOffsets::Unit unit;
    std::vector<ModuleSpec> modules;
    double lowerRun;
    double upperRun;
};

void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.name; }

std::vector<infoPannelliSezione> Modules(const std::vector<ModuleSpec>& specs)
{
    std::vector<infoPannelliSezione> modules;
    for (const ModuleSpec& s : specs) {
        infoPannelliSezione m;
        m.length = s.length;
        m.upperLine = s.upper;
        m.supplyStart = s.supplyStart;
        m.firstSection = s.firstSection;
        if (s.compartment)
            m.name = infoPannelliSezione::kTechCompartmentName;
        modules.push_back(m);
    }
    return modules;
}

// Series 1 (40 mm profiles, 15 mm clearance) and series 2 (50 mm, 20 mm).
DeckOffsets::Unit Series(double profile, double clearance, bool junction, double e = 0.0, double f = 0.0, double g = 0.0)
{
    DeckOffsets::Unit unit;
    unit.profileWidth = profile;
    unit.clearance = clearance;
    unit.junction = junction;
    unit.upperDeckLength = e;
    unit.lowerDeckLength = f;
    unit.junctionLength = g;
    return unit;
}

DeckOffsets::Unit Stacked()
{
    DeckOffsets::Unit unit = Series(40.0, 15.0, true);
    unit.stacked = true;
    return unit;
}

DeckOffsets::Unit Split(int index)
{
    DeckOffsets::Unit unit = Series(40.0, 15.0, false);
    unit.splitIndex = index;
    return unit;
}

class DeckOffsetsTest : public ::testing::TestWithParam<DeckCase> {};

TEST_P(DeckOffsetsTest, PlacesTheUpperDeckAgainstTheLowerOne)
{
    const DeckCase& c = GetParam();
    const DeckOffsets runs = DeckOffsets::Compute(c.unit, Modules(c.modules));
    EXPECT_DOUBLE_EQ(runs.lowerRun, c.lowerRun);
    EXPECT_DOUBLE_EQ(runs.upperRun, c.upperRun);
}

// Hand sums: a line's run is its module lengths, 2 x 40 mm between two modules and 2 x 40 mm
// for its two ends (2 x 50 mm in series 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, DeckOffsetsTest,
    ::testing::Values(
        // lower 1000 + 80 + 800 + 80 = 1960 > upper 600 + 80: behind the 600 mm upper-deck section
        DeckCase{"junction_lower_line_longer", Series(40.0, 15.0, true, 600.0, 3300.0, 1500.0),
                 {{1000.0}, {800.0}, {600.0, true}, {1500.0, true, true}, {900.0}}, 0.0, 1960.0 - 600.0},
        // no return module on the upper line (U = 2P): series 1 stands at the lower run 1500 + 80
        DeckCase{"junction_upper_run_two_profiles", Series(40.0, 15.0, true, 0.0, 3000.0, 1500.0),
                 {{1500.0}, {1200.0, true, true}}, 0.0, 1580.0},
        // the same in series 2: 1500 + 100 - 28 mm
        DeckCase{"junction_fifty_mm_profiles_move_back", Series(50.0, 20.0, true, 0.0, 3000.0, 1500.0),
                 {{1500.0}, {900.0, false, true}, {1200.0, true, true}}, 0.0, 1572.0},
        // nothing before the supply part (L = U = 2P): lower sections 2100 - junction 1500 = 600
        DeckCase{"junction_short_lower_run", Series(40.0, 15.0, true, 0.0, 2100.0, 1500.0),
                 {{1200.0, true, true}}, 0.0, 600.0},
        // 1510 - 1500 = 10 mm is within the 15 mm clearance: the upper-deck length 300
        DeckCase{"junction_within_clearance", Series(40.0, 15.0, true, 300.0, 1510.0, 1500.0),
                 {{1200.0, true, true}}, 0.0, 300.0},
        // 600 - 1500 - 800 would stand before the unit's start: 0
        DeckCase{"junction_upper_deck_longer_than_lower_sections", Series(40.0, 15.0, true, 800.0, 2100.0, 1500.0),
                 {{1200.0, true, true}}, 0.0, 0.0},
        // lower 680 < upper 1580: 680 - 1580 would stand before the unit's start: 0
        DeckCase{"junction_upper_line_longer", Series(40.0, 15.0, true, 1500.0, 2100.0, 1500.0),
                 {{600.0}, {1500.0, true}, {1200.0, false, true}}, 0.0, 0.0},
        // equal runs 1080 and 1080 need no offset
        DeckCase{"junction_equal_runs", Series(40.0, 15.0, true, 1000.0, 2500.0, 1500.0),
                 {{1000.0}, {1000.0, true}, {1200.0, false, true}}, 0.0, 0.0},
        DeckCase{"stacked", Stacked(), {{1000.0, true}, {800.0}, {1200.0, false, true}}, 0.0, 0.0},
        // one line: the upper deck would start at its end, 1960 - 80; the compartment not counted
        DeckCase{"one_line", Series(40.0, 15.0, false),
                 {{1000.0}, {800.0}, {700.0, false, false, 1, true}}, 0.0, 1880.0},
        // split at section 3: the lower module starting there not counted; lower 3000 + 80 + 1000 + 80, upper 1500 + 80
        DeckCase{"split_lower_line_longer", Split(2),
                 {{3000.0}, {1000.0, false, false, 2}, {2000.0, false, false, 3}, {1500.0, true, false, 4}}, 0.0,
                 2580.0},
        // split, upper 3900 + 80 longer than lower 2600 + 80: it starts with the lower one, 0
        DeckCase{"split_upper_line_longer", Split(1), {{2600.0}, {3900.0, true, false, 2}}, 0.0, 0.0},
        // two lines, no junction and no split: no offset
        DeckCase{"two_lines_no_split", Series(40.0, 15.0, false), {{1000.0}, {800.0, true}}, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<DeckCase>& info) { return info.param.name; });

} // namespace
