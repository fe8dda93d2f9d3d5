// What a plate exchanger changes of its unit: the single-damper boxes that carry its dampers go
// on the upper deck with the section before them (its opening towards them set), once.
#include "offer/COffer.h"
#include "offer/RecoveryUnitLinks.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

// Builds small units from a list of section kinds and checks which sections go to the upper deck
// when the dampers of a plate exchanger are linked. The index handed to the link is that of the
// section just before the plate, and the search goes back from there. One test covers the layout
// that is linked and the repeated call, the other covers layouts that must stay untouched.
constexpr int kOpeningAccessory = 227;
constexpr int kOpensToTheUpperDeck = 604;

class RecoveryUnitLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    }

    void AddAll(std::initializer_list<int> kinds)
    {
        // The tests count on the sections standing in the order given, so the position in the list
        // is the index used later. A failed assertion leaves only this helper, not the calling
        // test.
        for (int kind : kinds)
            ASSERT_NE(m_unit.AddSection(kind, -1), nullptr) << kind;
    }

    // The archive must stay ahead of the sessions, which are constructed from it.
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_F(RecoveryUnitLinksTest, TheDamperBoxesBeforeThePlateGoOnTheUpperDeck)
{
    AddAll({kMixingBox1, kPlenum, kMixingBox1, kPlenum, kPlateRecovery});
    const int index = 3;   // the section before the plate
    // The boxes stand at 0 and 2: box 2 and plenum 3 go up, plenum 1 gets its opening, and 0 and 1
    // stay below.
    m_unit.LinkRecuperatorDampers(index);
    EXPECT_TRUE(m_unit.GetSectionAt(3)->IsOnTop());
    EXPECT_TRUE(m_unit.GetSectionAt(2)->IsOnTop());
    EXPECT_EQ(m_unit.GetSectionAt(1)->GetAccessoryValue(kOpeningAccessory), kOpensToTheUpperDeck);
    EXPECT_FALSE(m_unit.GetSectionAt(1)->IsOnTop());
    EXPECT_FALSE(m_unit.GetSectionAt(0)->IsOnTop());
    EXPECT_FALSE(RecoveryUnitLinks::LinkDampers(m_unit, index)) << "linked already";
}

TEST_F(RecoveryUnitLinksTest, WithoutTwoSingleDamperBoxesNothingMoves)
{
    AddAll({kPlenum, kPlenum, kMixingBox1, kPlenum, kPlateRecovery});
    // There is a box at 2, but a plenum at 0 where the first test has its second box.
    EXPECT_FALSE(RecoveryUnitLinks::LinkDampers(m_unit, 3));
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        EXPECT_FALSE(m_unit.GetSectionAt(i)->IsOnTop()) << i;
    // Index 1 has a single section before it, too few for the four that stand at 0 to 3 in the
    // first test.
    EXPECT_FALSE(RecoveryUnitLinks::LinkDampers(m_unit, 1)) << "the run leaves the unit";
}
