#include "production/UnitSizeCheck.h"
#include "support/SizedUnit.h"

#include <gtest/gtest.h>

namespace {

class UnitSizeCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 2; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1234.5; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 987.25; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASERIP = 1111.5; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZARIP = 876.75; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.AltezzaMacchina = 1200.0; });
        for (int i = 0; i < 2; ++i)
            m_sections.push_back(m_unit.Add(14));
        m_unit.ScanSections();
    }

    void ExpectSizesUnchanged() const
    {
        EXPECT_EQ(m_unit.Row().BASE, 1234.5);
        EXPECT_EQ(m_unit.Row().ALTEZZA, 987.25);
        EXPECT_EQ(m_unit.Row().BASERIP, 1111.5);
        EXPECT_EQ(m_unit.Row().ALTEZZARIP, 876.75);
    }

    SizedUnit m_unit;
    std::vector<SizedSection*> m_sections;
};

TEST_F(UnitSizeCheckTest, OpensOnTheFrameWidthAndTheUnitHeight)
{
    UnitSizeCheck check(m_unit);
    // hand calculation, Serie 1: inner width = BASE + 30, frame width = inner width + 80.
    EXPECT_DOUBLE_EQ(check.Start().supplyBase, 1234.5 + 30.0 + 80.0);
    EXPECT_DOUBLE_EQ(check.Start().supplyHeight, 1200.0);
}

TEST_F(UnitSizeCheckTest, ASizeThatDoesNotFitLeavesTheStoredSizesExactlyAsTheyWere)
{
    m_sections[1]->heightExcess = 20.0;
    UnitSizeCheck check(m_unit);
    EXPECT_FALSE(check.Fits({2000.0, 1500.0, 2000.0, 1500.0}));
    ExpectSizesUnchanged();
}

TEST_F(UnitSizeCheckTest, ASizeThatFitsIsCheckedWithoutChangingTheUnit)
{
    UnitSizeCheck check(m_unit);
    EXPECT_TRUE(check.Fits({2000.0, 1500.0, 2000.0, 1500.0}));
    ExpectSizesUnchanged();
}

TEST_F(UnitSizeCheckTest, TheFirstSectionTooWideDecides)
{
    m_sections[0]->widthExcess = 5.0;
    UnitSizeCheck check(m_unit);
    EXPECT_FALSE(check.Fits(check.Start()));
}

TEST_F(UnitSizeCheckTest, AppliedSizesAreTheOuterValuesLessTheDoublePanel)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = 1; });
    UnitSizeCheck check(m_unit);
    check.Apply({2000.0, 1500.0, 2000.0, 1400.0});
    // hand calculation: thickness code 2 is a 50 mm panel, twice 50 = 100 mm.
    EXPECT_DOUBLE_EQ(m_unit.Row().BASE, 1900.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().ALTEZZA, 1400.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().BASERIP, 1900.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().ALTEZZARIP, 1300.0);
}

TEST_F(UnitSizeCheckTest, ConfirmingTheSizeUnchangedLeavesTheUnitAsItWas)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = 1; });
    UnitSizeCheck check(m_unit);
    check.Apply(check.Start());
    ExpectSizesUnchanged();
}

TEST(UnitSizeCheckPlainTest, AUnitWithoutSectionsAlwaysFits)
{
    COffer unit;
    UnitSizeCheck check(unit);
    EXPECT_TRUE(check.Fits({800.0, 800.0, 800.0, 800.0}));
}

TEST(UnitSizeCheckPlainTest, ABaseSectionOfAUnitIsNeverTakenAsFitting)
{
    SizedUnit unit;
    CBaseSect plain(&unit, 14);
    EXPECT_GT(plain.GetWidthExcess(), 0.0);
    EXPECT_GT(plain.GetHeightExcess(), 0.0);
    CBaseSect alone(nullptr, 14);
    EXPECT_EQ(alone.GetWidthExcess(), 0.0);
}

} // namespace
