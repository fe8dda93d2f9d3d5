// Where the unit puts a new section, how it numbers its sections, and when it refuses one.
#include "SectionArchiveFixture.h"

namespace {

class AddSectionTest : public SectionArchiveFixture
{
protected:
    // The kinds of the unit's sections in unit order, and whether each has its position.
    std::vector<int> Kinds()
    {
        std::vector<int> kinds;
        for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
            EXPECT_EQ(m_unit.GetSectionAt(i)->GetPosition(), i + 1);
            kinds.push_back(m_unit.GetSectionAt(i)->GetKind());
        }
        return kinds;
    }
};

} // namespace

TEST_F(AddSectionTest, RefusedUntilAUnitSizeIsChosen)
{
    m_unit.m_bSizeChosen = false;
    EXPECT_EQ(m_unit.AddSection(21, -1), nullptr);
    EXPECT_EQ(m_unit.GetSectionCount(), 0);
}

TEST_F(AddSectionTest, InsertsBeforeTheGivenIndexAndRenumbers)
{
    m_unit.AddSection(10, -1);
    m_unit.AddSection(21, -1);
    EXPECT_EQ(Kinds(), (std::vector<int>{10, 21}));

    m_unit.AddSection(3, 1);       // between the filter and the fan
    EXPECT_EQ(Kinds(), (std::vector<int>{10, 3, 21}));
    m_unit.AddSection(6, 0);       // at the front
    EXPECT_EQ(Kinds(), (std::vector<int>{6, 10, 3, 21}));
    m_unit.AddSection(16, 4);      // index = count: after the last
    EXPECT_EQ(Kinds(), (std::vector<int>{6, 10, 3, 21, 16}));
}

TEST_F(AddSectionTest, PositionOutsideTheUnitAppends)
{
    m_unit.AddSection(10, -1);
    m_unit.AddSection(21, 7);
    m_unit.AddSection(4, -5);
    EXPECT_EQ(Kinds(), (std::vector<int>{10, 21, 4}));
}

TEST_F(AddSectionTest, NewSectionStandsOnTheLowerDeckAndLeavesTheOthersAlone)
{
    m_unit.AddSection(10, -1)->SetOnTop(true);
    m_unit.AddSection(21, -1)->SetOnTop(true);
    CBaseSect* added = m_unit.AddSection(3, 1);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->IsOnTop());
    EXPECT_TRUE(m_unit.GetSectionAt(0)->IsOnTop());
    EXPECT_TRUE(m_unit.GetSectionAt(2)->IsOnTop());
}

TEST_F(AddSectionTest, RefusedKindLeavesTheUnitUnchanged)
{
    m_unit.AddSection(10, -1);
    EXPECT_EQ(m_unit.AddSection(28, 0), nullptr);
    EXPECT_EQ(Kinds(), (std::vector<int>{10}));
}
