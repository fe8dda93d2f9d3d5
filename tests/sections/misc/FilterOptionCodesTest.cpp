// The filter options the data sheet names in a line each (codes 11 to 14 and 18): which text a
// chosen value prints, by the accessory ids and value ids of each kind; an option the section
// does not carry prints nothing, also for the electrostatic filter, which has no drip tray.
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterOptionCodes.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

struct OptionCase
{
    const char* name;
    int kind;
    int code;
    int accessory;   // the one accessory chosen; -1 none
    int value;
    int textId;      // 0: nothing printed
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class FilterOptionCodesTest : public ::testing::TestWithParam<OptionCase>
{
};

} // namespace

TEST_P(FilterOptionCodesTest, PrintTheTextOfTheChosenValue)
{
    const OptionCase& c = GetParam();
    const QHash<int, int> chosen{{c.accessory, c.value}};
    const auto valueOf = [&chosen](int accessory) { return chosen.value(accessory, -1); };
    EXPECT_EQ(FilterOptionCodes::TextId(c.kind, c.code, valueOf), c.textId);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterOptionCodesTest,
    ::testing::Values(OptionCase{"BagFilterLight", kBagFilter, 11, 106, 283, 100100},
                      OptionCase{"BagFilterWithoutLight", kBagFilter, 11, 106, 8772, 0},
                      OptionCase{"CarbonFilterHasNoLightValue", kCarbonFilter, 11, 115, -1, 0},
                      OptionCase{"WalkOnFloor", kCellBagFilter, 12, 135, 352, 102440},
                      OptionCase{"AnyOtherFloorIsReinforced", kCellBagFilter, 12, 135, 8773, 102450},
                      OptionCase{"NoFloor", kCellBagFilter, 12, 135, 351, 0},
                      OptionCase{"FloorNotChosen", kCellBagFilter, 12, -1, -1, 0},
                      OptionCase{"ElectrostaticLongCellsSupply", kElectrostaticFilter, 13, 265, 705, 100150},
                      OptionCase{"SlopedTray", kRotaryFilter, 14, 166, 443, 102420},
                      OptionCase{"PlainTray", kRotaryFilter, 14, 166, 444, 100140},
                      OptionCase{"StainlessTray", kRotaryFilter, 14, 166, 445, 102510},
                      OptionCase{"SideDrainTray", kRotaryFilter, 14, 166, 722, 12845},
                      OptionCase{"NoTray", kRotaryFilter, 14, 166, 442, 0},
                      OptionCase{"UnlistedTrayIsPlain", kCellFilter, 14, 127, 9999, 100140},
                      OptionCase{"ElectrostaticHasNoTray", kElectrostaticFilter, 14, -1, -1, 0},
                      OptionCase{"InspectionWindow", kCellFilter, 18, 177, 483, 12031},
                      OptionCase{"AnotherKindsValueDoesNotPrint", kAbsoluteFilter, 18, 186, 483, 0},
                      OptionCase{"CodeWithoutOption", kBagFilter, 15, 106, 283, 0}),
    [](const auto& info) { return std::string(info.param.name); });
