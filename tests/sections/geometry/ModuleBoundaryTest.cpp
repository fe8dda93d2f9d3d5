// Module boundaries: a section opens or closes its module, or is a module on its own. Sections
// at most as long as the series clearance (15 mm for Serie 1, 20 mm for Serie 2) are looked past.
// Each expectation is worked out by hand from the layout.
#include "GeometryUnit.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMixing = 6;
constexpr int kFilter = 10;
constexpr int kCoil = 1;
constexpr int kPlenum = 16;
constexpr int kFan = 21;
constexpr int kJunction = 25;

UnitLayout OneSection() { return {{{kMixing, false, 600}}}; }
// A plenum of 10 mm after a mixing box, Serie 1: the plenum is short.
UnitLayout ShortSecond() { return {{{kMixing, false, 600}, {kPlenum, false, 10}}}; }
// Mixing box, junction, 15 mm plenum (short with Serie 1), filter, fan, coil.
UnitLayout AroundJunction()
{
    return {{{kMixing, false, 600}, {kJunction, false, 100}, {kPlenum, false, 15}, {kFilter, false, 500},
             {kFan, false, 900}, {kCoil, false, 400}}};
}
// A fan followed by a 20 mm plenum, then the junction.
UnitLayout FanShortJunction(int serie)
{
    UnitLayout u{{{kMixing, false, 600}, {kFan, false, 900}, {kPlenum, false, 20}, {kJunction, false, 100},
                  {kFilter, false, 500}, {kCoil, false, 400}}};
    u.serie = serie;
    return u;
}
UnitLayout FanShortJunctionSerie2() { return FanShortJunction(2); }
UnitLayout FanShortJunctionSerie1() { return FanShortJunction(1); }
// A filter alone between two junctions.
UnitLayout BetweenJunctions()
{
    return {{{kMixing, false, 600}, {kJunction, false, 100}, {kFilter, false, 500}, {kJunction, false, 100},
             {kCoil, false, 400}, {kFan, false, 900}, {kPlenum, false, 600}}};
}
// Two sections before the only junction.
UnitLayout TwoBeforeJunction()
{
    return {{{kMixing, false, 600}, {kFilter, false, 500}, {kJunction, false, 100}, {kCoil, false, 400},
             {kFan, false, 900}, {kPlenum, false, 600}}};
}

struct ModuleCase
{
    const char* name;
    UnitLayout (*layout)();
    int position;
    bool start;
    bool end;
    bool split;
};

void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.name; }

class ModuleBoundaryTest : public ::testing::TestWithParam<ModuleCase>
{
};

} // namespace

TEST_P(ModuleBoundaryTest, StartEndAndSplitAsWorkedOut)
{
    const ModuleCase& c = GetParam();
    GeometryUnit unit(c.layout());
    const CBaseSect* s = unit.At(c.position);
    EXPECT_EQ(s->IsModuleStart(), c.start);
    EXPECT_EQ(s->IsModuleEnd(), c.end);
    EXPECT_EQ(s->IsAtModuleSplit(), c.split);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ModuleBoundaryTest,
    ::testing::Values(ModuleCase{"OneSectionIsAModuleOfItsOwn", OneSection, 1, true, true, true},
                      ModuleCase{"BeforeAShortLastSectionEndsAndIsAtSplit", ShortSecond, 1, true, true, true},
                      ModuleCase{"BeforeJunctionEnds", AroundJunction, 1, true, true, true},
                      ModuleCase{"RightAfterJunctionStarts", AroundJunction, 3, true, false, false},
                      ModuleCase{"AfterShortAfterJunctionStarts", AroundJunction, 4, true, false, false},
                      ModuleCase{"FanBeforeLastEnds", AroundJunction, 5, false, true, false},
                      ModuleCase{"LastEnds", AroundJunction, 6, false, true, false},
                      ModuleCase{"FanBeforeShortThenJunctionEnds", FanShortJunctionSerie2, 2, false, true, false},
                      ModuleCase{"FanBeforeLongerThenJunctionGoesOn", FanShortJunctionSerie1, 2, false, false, false},
                      ModuleCase{"AloneBetweenJunctions", BetweenJunctions, 3, true, true, true},
                      ModuleCase{"FirstOfTwoBeforeJunctionIsNoSplit", TwoBeforeJunction, 1, true, false, false},
                      ModuleCase{"SecondOfTwoBeforeJunctionIsNoSplit", TwoBeforeJunction, 2, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });
