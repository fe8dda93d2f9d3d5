// The frame profiles of the door panels on a module's two side walls, made for each drawing:
// which panels take one (doors, not plain or empty panels), where (the hinge-side jamb from the
// start profile), how it is turned and when it shows the panel's seat, and that the module's own
// entity list stays as it was; each door's entities form a graphic group of their own, and the
// technical compartment's doors carry the compartment's record id.
#include "production/DoorFrameProfiles.h"

#include "sections/core/ProfileEntities.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSeriesProfile = 50.0;   // mm
constexpr int kRightHandSide = 1;

svilPann Door(double posx, double posy, double opening, short hinge, short mark)
{
    svilPann p;
    p.posx = posx;
    p.posy = posy;
    p.lucex = opening;
    p.bDoor = 1;
    p.hinge = hinge;
    p.mark = mark;
    return p;
}

class DoorFrameProfilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        svilPann plain;
        plain.posx = 900.0;
        svilPann empty = Door(1500.0, 0.0, 500.0, 0, 1);
        empty.bEmpty = true;
        m_module.Wall(2).Sviluppi = {Door(100.0, 0.0, 600.0, 0, 1), plain, empty};
        m_module.Wall(4).Sviluppi = {Door(200.0, 400.0, 700.0, 1, 2)};
        m_module.cadObjects.push_back(infoOggettiCad{});   // a section's own entity
    }

    // The entities on module wall `number` (writer walls are numbered from 0).
    static std::vector<infoOggettiCad> OnWall(const CArrayCad& all, int number)
    {
        std::vector<infoOggettiCad> found;
        for (const infoOggettiCad& e : all)
            if (e.Num1 == number - 1)
                found.push_back(e);
        return found;
    }

    infoPannelliSezione m_module;
};

TEST_F(DoorFrameProfilesTest, EachDoorGetsItsProfileAtTheHingeSideJamb)
{
    const CArrayCad profiles = DoorFrameProfiles::Make(m_module, kSeriesProfile, kRightHandSide);
    for (const infoOggettiCad& e : profiles)
        EXPECT_EQ(e.Num4, DoorFrameProfiles::kRecordId);
    // Wall 2: the door hinged at its start, 100 + 50 from the module; a plain square.
    const auto wall2 = OnWall(profiles, 2);
    ASSERT_EQ(wall2.size(), 1u);
    EXPECT_DOUBLE_EQ(wall2[0].Coord1, 150.0);
    EXPECT_DOUBLE_EQ(wall2[0].Coord3, 0.0);
    // Wall 4: hinged at its end, 200 + 50 + 700 - 20 = 930; the door of its own length shows
    // the panel's seat, upright for the right-hand inspection side.
    const auto wall4 = OnWall(profiles, 4);
    ASSERT_EQ(wall4.size(), 2u);
    EXPECT_DOUBLE_EQ(wall4[0].Coord1, 930.0);
    EXPECT_DOUBLE_EQ(wall4[0].Coord3, 400.0);
    EXPECT_DOUBLE_EQ(wall4[1].Coord1, 930.0 + ProfileEntities::kProfileSize / 2.0);
    EXPECT_DOUBLE_EQ(wall4[1].Coord2, 930.0 + ProfileEntities::kProfileSize / 2.0);
    EXPECT_EQ(profiles.size(), 3u);   // the end walls carry none
}

TEST_F(DoorFrameProfilesTest, TheModulesOwnStartProfileAndItsEntitiesStay)
{
    m_module.startProfile = 36.0;   // a joint profile at a junction
    const CArrayCad profiles = DoorFrameProfiles::Make(m_module, kSeriesProfile, 0);
    const auto wall2 = OnWall(profiles, 2);
    ASSERT_EQ(wall2.size(), 1u);
    EXPECT_DOUBLE_EQ(wall2[0].Coord1, 136.0);
    ASSERT_EQ(m_module.cadObjects.size(), 1u);
    // Made twice, the same set: nothing accumulates.
    EXPECT_EQ(DoorFrameProfiles::Make(m_module, kSeriesProfile, 0), profiles);
}

TEST_F(DoorFrameProfilesTest, EachDoorIsAGroupOfItsOwnAndTheCompartmentHasItsRecordId)
{
    m_module.cadObjects.front().group = 1;   // the section's entity of group 1: the doors go on from 2
    const CArrayCad profiles = DoorFrameProfiles::Make(m_module, kSeriesProfile, kRightHandSide,
                                                       DoorFrameProfiles::RecordIdOf(true, false));
    for (const infoOggettiCad& e : OnWall(profiles, 2))
        EXPECT_EQ(e.group, 2);
    for (const infoOggettiCad& e : OnWall(profiles, 4))
        EXPECT_EQ(e.group, 3);   // the seat and the profile of one door: one group
    for (const infoOggettiCad& e : profiles)
        EXPECT_EQ(e.Num4, DoorFrameProfiles::kCompartmentId);
    EXPECT_EQ(DoorFrameProfiles::RecordIdOf(false, true), DoorFrameProfiles::kRecordId);
    EXPECT_EQ(DoorFrameProfiles::RecordIdOf(true, true), DoorFrameProfiles::kCompartmentOnlyId);
}

} // namespace
