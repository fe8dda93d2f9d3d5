// A junction or inspection the user adds is listed as the user's and keeps its entry while
// other sections are inserted and removed around it, so a full recalculation never removes it.
#include "RecalcFixture.h"

#include "offer/UnitRecalculation.h"
#include "sections/core/SectionKind.h"

namespace {

class UserSectionListsTest : public RecalcFixture, public ::testing::Test
{
};

TEST_F(UserSectionListsTest, MenuJunctionAndInspectionAreListedAsTheUsers)
{
    ASSERT_TRUE(IsReady());
    Build({{kHeatingCoil}, {kSilencer}});
    ASSERT_NE(m_unit.AddSection(kJunction, 1), nullptr);
    ASSERT_NE(m_unit.AddSection(kInspection, 3), nullptr);
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{2});
    EXPECT_EQ(m_unit.m_aInspectionPositions, std::vector<short>{4});
    EXPECT_TRUE(m_unit.IsUserSection(1));
    EXPECT_TRUE(m_unit.IsUserSection(3));
    EXPECT_FALSE(m_unit.IsUserSection(0));   // a coil is in no list

    UnitRecalculation recalc(m_unit);
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), (std::vector<int>{kHeatingCoil, kJunction, kSilencer, kInspection}));
}

TEST_F(UserSectionListsTest, EntriesFollowInsertionsAndRemovalsAroundThem)
{
    ASSERT_TRUE(IsReady());
    Build({{kHeatingCoil}, {kJunction}, {kSilencer}});
    ASSERT_NE(m_unit.AddSection(kCoolingCoil, 0), nullptr);        // in front: the junction moves to 3
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{3});
    ASSERT_NE(m_unit.InsertAutomaticSection(kJunction, 4), nullptr);   // behind: no entry of its own
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{3});
    ASSERT_TRUE(m_unit.RemoveSection(0));
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{2});
    EXPECT_TRUE(m_unit.IsUserSection(1));
    EXPECT_FALSE(m_unit.IsUserSection(3));

    UnitRecalculation recalc(m_unit);
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), (std::vector<int>{kHeatingCoil, kJunction, kSilencer}));   // the automatic one went
}

TEST_F(UserSectionListsTest, EntriesFollowASectionDraggedToAnotherPlace)
{
    ASSERT_TRUE(IsReady());
    Build({{kHeatingCoil}, {kSilencer}, {kCoolingCoil}});
    ASSERT_NE(m_unit.AddSection(kJunction, 1), nullptr);   // coil, junction, silencer, cooling coil
    ASSERT_TRUE(m_unit.MoveSection(1, 3));                  // the junction itself goes to the end
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{4});
    ASSERT_TRUE(m_unit.MoveSection(2, 0));                  // the cooling coil goes to the front
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{4});
    ASSERT_TRUE(m_unit.MoveSection(0, 2));                  // a section behind it moves past it
    EXPECT_EQ(Kinds(), (std::vector<int>{kHeatingCoil, kSilencer, kCoolingCoil, kJunction}));
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{4});
    ASSERT_TRUE(m_unit.MoveSection(3, 1));
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{2});
    EXPECT_TRUE(m_unit.IsUserSection(1));
}

TEST_F(UserSectionListsTest, RemovingTheUsersJunctionDropsItsEntry)
{
    ASSERT_TRUE(IsReady());
    Build({{kHeatingCoil}, {kJunction}, {kSilencer}, {kJunction}});
    ASSERT_TRUE(m_unit.RemoveSection(1));
    EXPECT_EQ(m_unit.m_aJunctionPositions, std::vector<short>{3});
    // A section inserted where the junction was is not taken for it.
    ASSERT_NE(m_unit.InsertAutomaticSection(kJunction, 1), nullptr);
    EXPECT_FALSE(m_unit.IsUserSection(1));
    EXPECT_TRUE(m_unit.IsUserSection(3));
}

TEST_F(UserSectionListsTest, InvalidSectionLeavesTheUnitAlone)
{
    ASSERT_TRUE(IsReady());
    Build({{kHeatingCoil}, {kInspection, true}, {kSprayHumidifier}});
    m_unit.GetSectionAt(0)->SetSelected(false);
    UnitRecalculation recalc(m_unit);
    EXPECT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::NotRun);
    EXPECT_EQ(Kinds(), (std::vector<int>{kHeatingCoil, kInspection, kSprayHumidifier}));
    EXPECT_FALSE(recalc.ChangedSections());
}

TEST_F(UserSectionListsTest, EmptyUnitIsNotRecalculated)
{
    ASSERT_TRUE(IsReady());
    UnitRecalculation recalc(m_unit);
    EXPECT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::NotRun);
}

} // namespace
