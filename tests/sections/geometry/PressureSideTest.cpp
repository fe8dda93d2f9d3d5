// Pressure side of the fans: a section with a door is under pressure when a fan of its deck and
// part blows towards it. Expectations worked out by hand from the fan positions and directions.
#include "GeometryUnit.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFan = 21;
constexpr int kPlate = 22;

// A coil-like section with an inspection door on side 1.
class DoorSection : public CBaseSect
{
public:
    explicit DoorSection(bool onTop = false) : CBaseSect(nullptr, 1) { m_bOnTop = onTop; }
    bool HasInspectionAccess(int) const override { return true; }
};

class TestFan : public CBaseSect
{
public:
    TestFan(bool returnPart, bool reversed, bool onTop = false)
        : CBaseSect(nullptr, kFan), m_bReturn(returnPart), m_bReversed(reversed)
    {
        m_bOnTop = onTop;
    }
    bool GetReturnPartFlag() const override { return m_bReturn; }
    bool GetFanDirectionFlag() const override { return m_bReversed; }

private:
    bool m_bReturn;
    bool m_bReversed;
};

struct PressureCase
{
    const char* name;
    bool reversed;
    int position;     // of the door section asked
    bool expected;
};

void PrintTo(const PressureCase& c, std::ostream* os) { *os << c.name; }

class SingleLevelPressureTest : public ::testing::TestWithParam<PressureCase>
{
};

} // namespace

// Door, fan, door on one deck of a single-level unit: downstream of the fan is under pressure.
TEST_P(SingleLevelPressureTest, DownstreamOfTheFan)
{
    const PressureCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DoorSection>());
    unit.Append(std::make_unique<TestFan>(false, c.reversed));
    unit.Append(std::make_unique<DoorSection>());
    EXPECT_EQ(unit.At(c.position)->IsUnderPressure(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Directions, SingleLevelPressureTest,
                         ::testing::Values(PressureCase{"BeforeFanIsSuction", false, 1, false},
                                           PressureCase{"AfterFanIsPressure", false, 3, true},
                                           PressureCase{"BeforeReversedFanIsPressure", true, 1, true},
                                           PressureCase{"AfterReversedFanIsSuction", true, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PressureSide, SectionWithoutDoorIsNeverAsked)
{
    GeometryUnit unit(UnitLayout{{{kFan}, {1}}});
    EXPECT_FALSE(unit.At(2)->IsUnderPressure());
}

TEST(PressureSide, ReturnFanDoesNotPressSupplyDeck)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<TestFan>(true, false));
    unit.Append(std::make_unique<DoorSection>());
    EXPECT_FALSE(unit.At(2)->IsUnderPressure());
}

// Two levels split at a plate recovery (index L = 2): a lower-deck door at position 2 after the
// supply fan at 1; the return fan at 4 on the upper deck. p = 2 <= L, so the door's effective
// deck is the other one: the supply fan is skipped and the return fan counts. Beside a plate,
// T = 0 and p <= L give (d = 0): true for a fan blowing in unit order, false reversed; the
// later corrections need p < L or T set and do not apply.
TEST(PressureSide, PlateUnitCountsTheReturnFanForTheSupplyDeck)
{
    GeometryUnit unit(UnitLayout{{}, 2});
    unit.Append(std::make_unique<TestFan>(false, false));
    unit.Append(std::make_unique<DoorSection>());
    unit.Append(std::make_unique<CBaseSect>(nullptr, kPlate));
    unit.Append(std::make_unique<TestFan>(true, false, true));
    EXPECT_TRUE(unit.At(2)->IsUnderPressure());
    GeometryUnit reversed(UnitLayout{{}, 2});
    reversed.Append(std::make_unique<TestFan>(false, false));
    reversed.Append(std::make_unique<DoorSection>());
    reversed.Append(std::make_unique<CBaseSect>(nullptr, kPlate));
    reversed.Append(std::make_unique<TestFan>(true, true, true));
    EXPECT_FALSE(reversed.At(2)->IsUnderPressure());
}
