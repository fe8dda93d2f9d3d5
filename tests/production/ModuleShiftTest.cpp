// Where the other modules go when one module's length changes ("Applica modifiche lunghezza"):
// a table of unit layouts, each worked by hand from the rules: the modules after the edited
// one on its line move by the change, those before it stay; a return part beside the supply
// part with its split module; the upper line laid out from the far end.
#include "production/ModuleShift.h"

#include <gtest/gtest.h>

namespace {

using Place = ModuleShift::Place;

struct Case
{
    const char* name;
    std::vector<Place> places;
    int edited;
    int firstSplit;
    double shortening;   // mm
    int count;
    std::vector<double> expected;
};

} // namespace

TEST(ModuleShiftTest, TheOtherModulesFollowTheEditedOneByTheRules)
{
    const std::vector<Place> row{{0.0}, {1000.0}, {2100.0}, {3300.0}};
    const std::vector<Place> lowerAndUpper{{0.0}, {1000.0}, {0.0, true}, {1200.0, true}};
    const std::vector<Place> split{{0.0}, {1000.0, false, true, 0}, {2000.0, false, true, 1}, {3000.0}};
    const Case cases[] = {
        {"module 2 shortened by 100: modules 3 and 4 move back by 100", row, 1, -1, 100.0, 4, {0.0, 1000.0, 2000.0, 3200.0}},
        {"lengthened by 50: they move on by 50", row, 1, -1, -50.0, 4, {0.0, 1000.0, 2150.0, 3350.0}},
        {"the last module: nothing moves", row, 3, -1, 100.0, 4, {0.0, 1000.0, 2100.0, 3300.0}},
        {"a technical compartment at the end stays", row, 1, -1, 100.0, 3, {0.0, 1000.0, 2000.0, 3300.0}},
        {"the other line stays when the edited module is not the split one", lowerAndUpper, 0, -1, 100.0, 4,
         {0.0, 900.0, 0.0, 1200.0}},
        {"an upper module before the split: the upper ones up to it follow it from the far end", lowerAndUpper, 2, 3,
         100.0, 4, {0.0, 1000.0, 100.0, 1200.0}},
        {"before the split on the lower line: it stays, every later module moves", split, 0, 1, 100.0, 4,
         {0.0, 900.0, 1900.0, 2900.0}},
        {"the split module itself: its continuation stays, the module after it moves", split, 1, 1, 100.0, 4,
         {0.0, 1000.0, 2000.0, 2900.0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleShift::Shifted(c.places, c.edited, c.firstSplit, c.shortening, c.count), c.expected) << c.name;
}

TEST(ModuleShiftTest, AnEditedModuleOutsideTheUnitMovesNothing)
{
    const std::vector<Place> row{{0.0}, {1000.0}};
    EXPECT_EQ(ModuleShift::Shifted(row, 2, -1, 100.0, 2), (std::vector<double>{0.0, 1000.0}));
    EXPECT_EQ(ModuleShift::Shifted(row, -1, -1, 100.0, 2), (std::vector<double>{0.0, 1000.0}));
}
