#include "sections/core/SeriesConstants.h"

#include <gtest/gtest.h>

struct OffsetCase
{
    int serie;
    int code;
    double profile;
    int panelType;
    bool inner;
    double offset;
};

std::ostream& operator<<(std::ostream& os, const OffsetCase& c)
{
    return os << "serie " << c.serie << " code " << c.code << " profile " << c.profile << " type " << c.panelType
              << (c.inner ? " inner" : " outer");
}

class ProfileOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ProfileOffsetTest, GivesTheJointTheHalfPanelOrTheProfileWidth)
{
    const OffsetCase& c = GetParam();
    EXPECT_DOUBLE_EQ(SeriesConstants::ProfileOffset(c.serie, c.code, c.profile, c.panelType, c.inner), c.offset);
}

// Worked by hand: double panels 70, 100, 50, 120 (codes 1-4); clearances 15, 20, 5, 20; profile
// widths 40, 50, 40, 60 (series 1-4).
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ProfileOffsetTest,
    ::testing::Values(OffsetCase{1, 1, -1, 1, true, 70 / 2 - 15},    // 20
                      OffsetCase{2, 1, -1, 1, true, 70 / 2 - 20},    // 15
                      OffsetCase{2, 2, -1, 0, true, 100 / 2 - 20},   // 30
                      OffsetCase{1, 4, 40, 3, true, 120 / 2 - 15},   // a plain 40 profile: the half panel, 45
                      OffsetCase{3, 1, -1, 1, true, 40},             // series 3 and 4: the profile width
                      OffsetCase{4, 2, -1, 1, true, 60},
                      OffsetCase{2, 1, -1, 1, false, 50},            // the outer side: the profile width
                      OffsetCase{2, 1, -1, 4, true, 50},             // the plan's panels: the profile width
                      OffsetCase{1, 1, 36, 1, true, 36},             // a joint gives its own width on every series
                      OffsetCase{3, 1, 36, 4, false, 36},
                      OffsetCase{4, 1, 40, 0, true, 40},             // series 4's 40 mm joint
                      OffsetCase{1, 1, 40, 0, true, 20}));           // 40 is no joint on series 1

// The frame of a side face stands in by the unit profile's inner offset: 15 on series 2 with
// 35 mm panels (70 / 2 - 20), 60 on series 4 (its profile width).
TEST(UnitProfileOffset, IsTheSideFacesInnerOffsetBesideTheUnitsProfile)
{
    EXPECT_DOUBLE_EQ(SeriesConstants::UnitProfileOffset(2, 1), 15.0);
    EXPECT_DOUBLE_EQ(SeriesConstants::UnitProfileOffset(4, 1), 60.0);
}
