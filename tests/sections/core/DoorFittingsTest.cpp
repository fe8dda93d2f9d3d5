// Door-fitting quantities by the height of the unit's supply part, doubled with a double door.
#include "SectionArchiveFixture.h"

namespace {

struct FittingCase
{
    double height;     // mm
    bool doubleDoor;   // the inspection section's door accessory 241 at value 655
    int qty1;
    int qty2;
};

void PrintTo(const FittingCase& c, std::ostream* os) { *os << c.height << (c.doubleDoor ? " double" : ""); }

class DoorFittingsTest : public SectionArchiveFixture, public ::testing::WithParamInterface<FittingCase>
{
};

} // namespace

TEST_P(DoorFittingsTest, QuantitiesByHeight)
{
    const FittingCase& c = GetParam();
    CBaseSect* s = m_unit.AddSection(26, -1);
    ASSERT_NE(s, nullptr);
    if (c.doubleDoor) {
        ASSERT_EQ(s->SetAccessoryValue(241, 655), 0);
    }
    EXPECT_EQ(s->HasDoubleDoor(true), c.doubleDoor);
    s->CalcDoorFittings(c.height);
    EXPECT_EQ(s->GetFittingQty1(), c.qty1);
    EXPECT_EQ(s->GetFittingQty2(), c.qty2);
    EXPECT_EQ(s->GetFittingCode(), QStringLiteral("NEWMAN"));
}

INSTANTIATE_TEST_SUITE_P(Heights, DoorFittingsTest,
                         ::testing::Values(FittingCase{600.0, false, 1, 2}, FittingCase{1000.0, false, 1, 2},
                                           FittingCase{1000.5, false, 2, 2}, FittingCase{1600.0, false, 2, 2},
                                           FittingCase{1600.1, false, 3, 3}, FittingCase{2400.0, false, 3, 3},
                                           FittingCase{1000.0, true, 2, 4}, FittingCase{1600.0, true, 4, 4},
                                           FittingCase{2000.0, true, 6, 6}));

TEST_F(SectionArchiveFixture, SingleDoorSectionsKeepTheTableQuantities)
{
    CBaseSect* fan = m_unit.AddSection(21, -1);
    fan->CalcDoorFittings(1200.0);
    EXPECT_EQ(fan->GetFittingQty1(), 2);
    EXPECT_EQ(fan->GetFittingQty2(), 2);
}
