// Mixing conditions moved between mixing boxes and their unit: the parts of a three-damper box
// split the supply and return air flows, a box takes its stream's flow, and without the unit's
// treatment data nothing moves.
#include "offer/COffer.h"
#include "sections/misc/CCamereMiscela.h"
#include "offer/MixingBoxExchange.h"

#include <gtest/gtest.h>

namespace {

class MixingBoxExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_unit.m_bSizeChosen = true;
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 10000; });      // supply, m³/h
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 8000; });    // return, m³/h
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = -1; });
    }
    COffer m_unit;
    CCamereMiscela m_exhaust{&m_unit, 8};   // linked to its own two parts
    CCamereMiscela m_outdoor{&m_unit, 6};
};

} // namespace

// hand calculation: R = 8000 - 3000 = 5000 m³/h recirculated, O = 10000 - 5000 = 5000 m³/h outdoor
TEST_F(MixingBoxExchangeTest, ExhaustPartSplitsTheFlowsAndPassesThemToItsLinkedParts)
{
    MixingBoxAir air = m_exhaust.Air();
    air.role = 1;
    air.airFlow = 3000.0;
    m_exhaust.SetAir(air);
    ASSERT_TRUE(MixingBoxExchange::Store(&m_exhaust, m_unit));
    EXPECT_DOUBLE_EQ(m_unit.GetWinterRecirculated().dAirFlow, 5000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutdoor().dAirFlow, 5000.0);
    EXPECT_DOUBLE_EQ(m_exhaust.GetReturnDamper()->Air().airFlow, 5000.0);
    EXPECT_DOUBLE_EQ(m_exhaust.GetExhaustDamper()->Air().airFlow, 5000.0);
}

TEST_F(MixingBoxExchangeTest, WithoutTreatmentDataNothingMoves)
{
    m_unit.m_bSizeChosen = false;
    const DesignAirState before = m_unit.GetSummerOutdoor();
    MixingBoxAir air = m_outdoor.Air();
    air.temp1 = 99.0;
    m_outdoor.SetAir(air);
    EXPECT_TRUE(MixingBoxExchange::Store(&m_outdoor, m_unit));
    EXPECT_EQ(m_unit.GetSummerOutdoor(), before);
    EXPECT_FALSE(m_outdoor.GetMark());
}

// A box whose sizing flow was never given (a box stored with 0/0) takes the flow of its stream
// as its sizing flow too, as a stored box reads an unset sizing flow: saved and reopened it is
// sized the same. A sizing flow the user gave is kept. A two-damper box mixes the outdoor
// stream: its winter flow, with the stream's summer and winter states.
TEST_F(MixingBoxExchangeTest, ABoxWithoutASizingFlowTakesItsStreamsFlowForIt)
{
    CCamereMiscela box{&m_unit, 7};
    m_unit.SetSummerOutdoor({32.0, 50.0, 8000.0});
    m_unit.SetWinterOutdoor({-5.0, 80.0, 8000.0});
    box.FollowUnitAir();
    EXPECT_DOUBLE_EQ(box.Air().airFlow, 8000.0);
    EXPECT_DOUBLE_EQ(box.Air().sizingFlow, 8000.0);
    EXPECT_DOUBLE_EQ(box.Air().temp1, 32.0);
    EXPECT_DOUBLE_EQ(box.Air().humidity2, 80.0);

    box.SetSizingFlow(6000.0);
    m_unit.SetWinterOutdoor({-5.0, 80.0, 7000.0});
    box.FollowUnitAir();
    EXPECT_DOUBLE_EQ(box.Air().airFlow, 7000.0);
    EXPECT_DOUBLE_EQ(box.Air().sizingFlow, 6000.0);
}
