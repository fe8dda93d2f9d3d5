// The deck order a unit keeps between its deck walks. After each change of what a walk reads,
// made through the unit's and the sections' own methods (a section put on the upper deck, one
// removed, one inserted, one moved along the unit, a heat recovery that splits the unit into
// two parts, and moved so that sections change part; a section the recalculation's layout pass
// inserts and removes, which advances no revision; a junction inserted, moved and removed),
// every k-th neighbour the unit gives in either direction is the one a plain walk over the unit
// as it now is gives, the junctions it names are its kind-25 sections, and the hand-read
// neighbours and junctions of the changed layout hold.
#include "OfferGeometryFixture.h"

#include "sections/core/CBaseSect.h"

#include <span>
#include <vector>

namespace {

constexpr int kMixing = 6;
constexpr int kFilter = 10;
constexpr int kFan = 21;
constexpr int kPlate = 22;
constexpr int kCurve = 7;
constexpr int kJunction = 25;

// The walk by its definition, over the unit's sections one by one: the `k`-th section after
// (`step` 1) or before (-1) 1-based `position` with the deck flag of the section there, inside
// the unit part of that section (the return part from the level split index on).
const CBaseSect* PlainWalk(const COffer& unit, int position, int k, int step)
{
    const int split = unit.GetGeometry().GetLevelSplitIndex();
    const auto part = [split](int index) { return split >= 0 && index >= split; };
    const CBaseSect* from = unit.GetSectionAt(position - 1);
    if (!from)
        return nullptr;
    for (int i = position - 1 + step; i >= 0 && i < unit.GetSectionCount() && part(i) == part(position - 1); i += step) {
        const CBaseSect* s = unit.GetSectionAt(i);
        if (s->IsOnTop() == from->IsOnTop() && --k == 0)
            return s;
    }
    return nullptr;
}

// The unit's junction sections by their kind, section by section.
std::vector<int> PlainJunctions(const COffer& unit)
{
    std::vector<int> junctions;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (unit.GetSectionAt(i)->GetKind() == kJunction)
            junctions.push_back(i);
    return junctions;
}

std::vector<int> JunctionsOf(const IUnitGeometry& g)
{
    const std::span<const int> junctions = g.GetJunctionIndices();
    return {junctions.begin(), junctions.end()};
}

class KeptDeckOrderTest : public ::testing::Test, protected OfferGeometryFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenCatalogue()); }

    // Every neighbour the unit gives, k = 1 to the section count, both ways, against the walk
    // by definition; `change` names the step in a failure.
    void ExpectFreshWalks(const char* change) const
    {
        const IUnitGeometry& g = m_unit.GetGeometry();
        const int n = m_unit.GetSectionCount();
        for (int p = 0; p <= n + 1; ++p)
            for (int k = 1; k <= n; ++k) {
                EXPECT_EQ(g.FindNextSectionOfGroup(p, k), PlainWalk(m_unit, p, k, 1))
                    << change << ": after " << p << ", k = " << k;
                EXPECT_EQ(g.FindPrevSectionOfGroup(p, k), PlainWalk(m_unit, p, k, -1))
                    << change << ": before " << p << ", k = " << k;
            }
        EXPECT_EQ(JunctionsOf(g), PlainJunctions(m_unit)) << change;
    }
};

} // namespace

TEST_F(KeptDeckOrderTest, EachChangeOfWhatTheWalkReadsGivesTheFreshWalk)
{
    Build({{kMixing}, {kFilter}, {kCurve}, {kFan}, {kFilter}});
    const IUnitGeometry& g = m_unit.GetGeometry();
    ExpectFreshWalks("as built");   // the order is now kept

    At(2)->SetOnTop(true);
    ExpectFreshWalks("filter put on top");
    EXPECT_EQ(g.FindNextSectionOfGroup(1, 1), At(3)) << "the lower deck passes over the filter on top";
    EXPECT_EQ(g.FindNextSectionOfGroup(2, 1), nullptr) << "the filter on top is alone on its deck";

    ASSERT_TRUE(m_unit.RemoveSection(2));   // the bend: 1 mixing, 2 filter on top, 3 fan, 4 filter
    ExpectFreshWalks("bend removed");
    EXPECT_EQ(g.FindNextSectionOfGroup(1, 1), At(3));

    ASSERT_NE(m_unit.AddSection(kCurve, 1), nullptr);   // 1 mixing, 2 bend, 3 filter on top, 4 fan, 5 filter
    ExpectFreshWalks("bend inserted");
    EXPECT_EQ(g.FindNextSectionOfGroup(1, 1), At(2));
    EXPECT_EQ(g.FindPrevSectionOfGroup(4, 1), At(2));

    ASSERT_TRUE(m_unit.MoveSection(4, 0));   // 1 filter, 2 mixing, 3 bend, 4 filter on top, 5 fan
    ExpectFreshWalks("last filter moved to the front");
    EXPECT_EQ(g.FindPrevSectionOfGroup(2, 1), At(1));
    EXPECT_EQ(g.FindNextSectionOfGroup(3, 1), At(5));

    ASSERT_NE(m_unit.AddSection(kPlate, 2), nullptr);   // 1-2 in one part; the plate at 3 and after it in the other
    ExpectFreshWalks("plate splits the unit");
    EXPECT_EQ(g.GetLevelSplitIndex(), 2);
    EXPECT_EQ(g.FindNextSectionOfGroup(2, 1), nullptr) << "the walk stays in its part";
    EXPECT_EQ(g.FindPrevSectionOfGroup(4, 1), At(3)) << "the plate's part starts at the plate";

    ASSERT_TRUE(m_unit.MoveSection(2, 0));   // the plate first: every section in its part
    ExpectFreshWalks("plate moved to the front");
    EXPECT_EQ(g.GetLevelSplitIndex(), 0);
    EXPECT_EQ(g.FindNextSectionOfGroup(2, 1), At(3)) << "filter and mixing box share a part again";

    At(5)->SetOnTop(false);   // the filter on top back on the lower deck
    ExpectFreshWalks("filter back on the lower deck");
    EXPECT_EQ(g.FindNextSectionOfGroup(4, 1), At(5));

    m_unit.SetAutomaticLayoutPass(true);
    const quint64 revision = m_unit.GetRevision();
    ASSERT_NE(m_unit.InsertAutomaticSection(kFilter, 1), nullptr);   // before the filter at 2
    ASSERT_EQ(m_unit.GetRevision(), revision) << "the layout pass's insertion is no change of the user's";
    ExpectFreshWalks("filter inserted by the layout pass");
    EXPECT_EQ(g.FindNextSectionOfGroup(2, 1), At(3));
    ASSERT_TRUE(m_unit.RemoveSection(1));
    ExpectFreshWalks("filter removed by the layout pass");
    m_unit.SetAutomaticLayoutPass(false);

    // 1 plate, 2 filter, 3 mixing, 4 junction, 5 bend, 6 filter, 7 fan
    ASSERT_NE(m_unit.AddSection(kJunction, 3), nullptr);
    ExpectFreshWalks("junction inserted");
    EXPECT_EQ(JunctionsOf(g), std::vector<int>{3});
    ASSERT_TRUE(m_unit.MoveSection(3, 5));   // the junction between the filter and the fan
    ExpectFreshWalks("junction moved");
    EXPECT_EQ(JunctionsOf(g), std::vector<int>{5});
    ASSERT_TRUE(m_unit.RemoveSection(5));
    ExpectFreshWalks("junction removed");
    EXPECT_TRUE(JunctionsOf(g).empty());
}
