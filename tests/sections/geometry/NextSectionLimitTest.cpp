// Whether the full recalculation puts a junction behind a section of a module too long for
// transport: the next section of the deck is a fan beyond the transport limit (a return fan from
// the second split pass on), a silencer from the second pass, or the section itself is 2280 mm
// or longer and followed by anything but a junction. Each expectation is read off the layout.
#include "DivisionSection.h"
#include "GeometryUnit.h"

#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLimit = 5080;   // mm, the narrow units' transport limit

// A fan of the return part.
class ReturnFan : public DivisionSection
{
public:
    ReturnFan() : DivisionSection(kFan, 900.0) {}
    bool GetReturnPartFlag() const override { return true; }
};

// A fan of a given length whose catalogue data count as loaded.
class LoadedFan : public CVentMandata
{
public:
    explicit LoadedFan(double length) : CVentMandata(nullptr)
    {
        m_bCatalogLoaded = true;
        m_dLength = length;
    }
};

struct LimitCase
{
    const char* name;
    std::vector<std::pair<int, double>> sections;   // kind, length (mm); the first is asked
    bool returnFanLast;                             // the last section is a return fan
    double moduleLength;                            // mm
    int pass;
    bool expected;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class NextSectionLimitTest : public ::testing::TestWithParam<LimitCase>
{
};

} // namespace

TEST_P(NextSectionLimitTest, AsksForAJunctionWhereTheRuleSays)
{
    const LimitCase& c = GetParam();
    GeometryUnit unit(UnitLayout{});
    for (const auto& [kind, length] : c.sections)
        unit.Append(std::make_unique<DivisionSection>(kind, length));
    if (c.returnFanLast)
        unit.Append(std::make_unique<ReturnFan>());
    EXPECT_EQ(unit.At(1)->CheckNextSectionLimit(c.moduleLength, c.pass, kLimit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NextSectionLimitTest,
    ::testing::Values(LimitCase{"FanBeyondTheLimit", {{kCoolingCoil, 600}, {kFan, 900}}, false, 6000, 1, true},
                      LimitCase{"FanWithinTheLimit", {{kCoolingCoil, 600}, {kFan, 900}}, false, 5080, 1, false},
                      LimitCase{"ReturnFanWaitsForPassTwo", {{kCoolingCoil, 600}}, true, 6000, 1, false},
                      LimitCase{"ReturnFanInPassTwo", {{kCoolingCoil, 600}}, true, 6000, 2, true},
                      LimitCase{"SilencerWaitsForPassTwo", {{kCoolingCoil, 600}, {kSilencer, 900}}, false, 6000, 1, false},
                      LimitCase{"SilencerInPassTwo", {{kCoolingCoil, 600}, {kSilencer, 900}}, false, 6000, 2, true},
                      LimitCase{"ShortFanPlenumLookedPast",
                                {{kCoolingCoil, 600}, {kFanPlenum, 40}, {kFan, 900}}, false, 6000, 1, true},
                      LimitCase{"FanPlenumOf50IsTheNextSection",
                                {{kCoolingCoil, 600}, {kFanPlenum, 50}, {kFan, 900}}, false, 6000, 1, false},
                      LimitCase{"LongSectionBeforeAnother", {{kCoolingCoil, 2280}, {kCellFilter, 500}}, false, 3000, 1, true},
                      LimitCase{"ShorterSectionBeforeAnother", {{kCoolingCoil, 2270}, {kCellFilter, 500}}, false, 3000, 1, false},
                      LimitCase{"LongSectionBeforeAJunction", {{kCoolingCoil, 2280}, {kJunction, 80}}, false, 6000, 1, false},
                      LimitCase{"LastSectionNever", {{kCoolingCoil, 2500}}, false, 6000, 11, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A fan asks for a junction only before its own plenum, when the two together exceed the limit;
// before a section of 50 mm or less the base rule answers.
TEST(FanNextSectionLimitTest, AsksOnlyBeforeItsOwnLongPlenum)
{
    const auto fanBefore = [](double fanLength, std::vector<std::pair<int, double>> after) {
        GeometryUnit unit(UnitLayout{});
        unit.Append(std::make_unique<LoadedFan>(fanLength));
        for (const auto& [kind, length] : after)
            unit.Append(std::make_unique<DivisionSection>(kind, length));
        return unit.At(1)->CheckNextSectionLimit(6000.0, 1, kLimit);
    };
    EXPECT_TRUE(fanBefore(3000, {{kFanPlenum, 2200}}));    // 5200 > 5080
    EXPECT_FALSE(fanBefore(3000, {{kFanPlenum, 2000}}));   // 5000
    EXPECT_FALSE(fanBefore(2300, {{kCoolingCoil, 600}}));  // no long-section rule for a fan
    EXPECT_TRUE(fanBefore(2300, {{kFanPlenum, 40}, {kCoolingCoil, 600}}));   // base rule: 2300 >= 2280
}

// A plate asks for a junction after it whenever its module is too long and the next section of
// its deck is no junction, whatever that section is; within the limit the base rule answers.
TEST(PlateNextSectionLimitTest, AsksBeforeAnySectionOnceTheModuleIsTooLong)
{
    const auto plateBefore = [](int kind, double moduleLength) {
        GeometryUnit unit(UnitLayout{});
        unit.Append(std::make_unique<CRecupStaticoSect>(nullptr));
        unit.Append(std::make_unique<DivisionSection>(kind, 600.0));
        return unit.At(1)->CheckNextSectionLimit(moduleLength, 1, kLimit);
    };
    EXPECT_TRUE(plateBefore(kCellFilter, 6000.0));
    EXPECT_FALSE(plateBefore(kCellFilter, 5000.0));
    EXPECT_FALSE(plateBefore(kJunction, 6000.0));
    EXPECT_TRUE(plateBefore(kFan, 6000.0));
}
