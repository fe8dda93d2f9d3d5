// The air a unit's mixing boxes take from its design states, and the flows they take by
// themselves, are stored changes: each moves the revision of the box (or part) and of its unit,
// and what stands on it follows at once. A three-damper box shares the streams by the roles of its
// parts: the box lets out the return air that is not recirculated, its recirculation part carries
// the recirculated air, its outdoor-air part the outdoor air.
//
// The mixtures are worked out by hand as in UnitAirStatesTest (ASHRAE Handbook—Fundamentals
// (2017), ch. 1, at 101.325 kPa, humidity ratio and enthalpy weighted by the air flows):
// - -5 °C 80 % outdoor with 20 °C 50 % room air: W 2.0762 and 7.2630 g/kg, h 0.1433 and
//   38.555 kJ/kg;
// - 3000 m³/h with 1000 m³/h: 1.29 °C, 81.4 % (UnitAirStatesTest's winter case);
// - 2000 m³/h with 2000 m³/h: W 4.6696 g/kg, h 19.349 kJ/kg, t = (19.349 - 2501 W) /
//   (1.006 + 1.86 W) = 7.56 °C; pv = 101.325 W / (0.621945 + W) = 0.7551 kPa over ps(7.56 °C)
//   = 1.0418 kPa (Table 3 between 7 °C 1.0021 and 8 °C 1.0730): 72.5 %.
#include "offer/COffer.h"
#include "offer/MixingBoxExchange.h"
#include "pricing/UnitCosting.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/WholeUnitFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kSupplyFlow = 4000;   // m³/h
constexpr int kReturnFlow = 3500;   // m³/h

class ThreeDamperBoxAirTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 5, kSupplyFlow));
        m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = kReturnFlow; });
        ASSERT_TRUE(m_unit.LoadStructurePrices());
        SetStreams(3000.0, 1000.0);
    }

    // The summer and winter design states with `outdoor` and `recirculated` m³/h in summer (the
    // winter flows follow them once the unit mixes).
    void SetStreams(double outdoor, double recirculated)
    {
        m_unit.SetSummerOutdoor({32.0, 50.0, outdoor});
        m_unit.SetSummerRecirculated({26.0, 50.0, recirculated});
        m_unit.SetWinterOutdoor({-5.0, 80.0, m_unit.GetWinterOutdoor().dAirFlow});
        m_unit.SetWinterRecirculated({20.0, 50.0, m_unit.GetWinterRecirculated().dAirFlow});
    }

    CCamereMiscela& AddBox()
    {
        auto* box = dynamic_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox3, -1));
        EXPECT_NE(box, nullptr);
        return *box;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

struct PartAir
{
    double airFlow, sizingFlow;
};

void ExpectFlows(const CCamereMiscela& box, PartAir exhaust, PartAir recirculated, PartAir outdoor)
{
    EXPECT_DOUBLE_EQ(box.Air().airFlow, exhaust.airFlow);
    EXPECT_DOUBLE_EQ(box.Air().sizingFlow, exhaust.sizingFlow);
    EXPECT_DOUBLE_EQ(box.GetReturnDamper()->Air().airFlow, recirculated.airFlow);
    EXPECT_DOUBLE_EQ(box.GetReturnDamper()->Air().sizingFlow, recirculated.sizingFlow);
    EXPECT_DOUBLE_EQ(box.GetExhaustDamper()->Air().airFlow, outdoor.airFlow);
    EXPECT_DOUBLE_EQ(box.GetExhaustDamper()->Air().sizingFlow, outdoor.sizingFlow);
}

} // namespace

TEST_F(ThreeDamperBoxAirTest, EachPartTakesTheStreamOfItsRoleAndTheUnitMixesThem)
{
    CCamereMiscela& box = AddBox();
    ASSERT_TRUE(m_unit.UpdateAirStates());
    // exhaust 3500 - 1000; the dampers sized for the return air, the outdoor one for its part's
    ExpectFlows(box, {2500.0, 3500.0}, {1000.0, 3500.0}, {3000.0, 4000.0});
    EXPECT_EQ(box.Air().role, MixingBoxAir::kExhaustRole);
    const MixingBoxAir& recirculated = box.GetReturnDamper()->Air();
    EXPECT_DOUBLE_EQ(recirculated.temp1, 26.0);   // summer first, winter second
    EXPECT_DOUBLE_EQ(recirculated.temp2, 20.0);
    const MixingBoxAir& outdoor = box.GetExhaustDamper()->Air();
    EXPECT_DOUBLE_EQ(outdoor.temp1, 32.0);
    EXPECT_DOUBLE_EQ(outdoor.temp2, -5.0);
    EXPECT_DOUBLE_EQ(outdoor.humidity2, 80.0);
    const DesignAirState& mix = m_unit.GetWinterMixture();
    EXPECT_NEAR(mix.dTemp, 1.29, 0.15);
    EXPECT_NEAR(mix.dHumidity, 81.4, 1.2);
    EXPECT_DOUBLE_EQ(mix.dAirFlow, 4000.0);
}

// More recirculated air reaches the box's parts when the winter flows follow the summer ones:
// that is a change of the unit, and each part follows at once.
TEST_F(ThreeDamperBoxAirTest, MoreRecirculatedAirMovesEveryPartWhenTheWinterFlowsFollow)
{
    CCamereMiscela& box = AddBox();
    ASSERT_TRUE(m_unit.UpdateAirStates());
    SetStreams(2000.0, 2000.0);
    const quint64 boxRevision = box.GetRevision();
    const quint64 unitRevision = m_unit.GetRevision();
    ASSERT_TRUE(m_unit.UpdateAirStates());
    EXPECT_DOUBLE_EQ(m_unit.GetWinterRecirculated().dAirFlow, 2000.0);
    EXPECT_GT(m_unit.GetRevision(), unitRevision);
    EXPECT_GT(box.GetRevision(), boxRevision);
    ExpectFlows(box, {1500.0, 3500.0}, {2000.0, 3500.0}, {2000.0, 4000.0});
    const DesignAirState& mix = m_unit.GetWinterMixture();
    EXPECT_NEAR(mix.dTemp, 7.56, 0.15);
    EXPECT_NEAR(mix.dHumidity, 72.5, 1.2);
    EXPECT_DOUBLE_EQ(mix.dAirFlow, 4000.0);

    const quint64 followed = m_unit.GetRevision();
    ASSERT_TRUE(m_unit.UpdateAirStates());
    EXPECT_EQ(m_unit.GetRevision(), followed) << "flows that already follow change nothing";
}

// Outdoor air only: the recirculation part carries none, and the box's check does not hand it
// the return flow (which the next change of the unit would take back again).
TEST_F(ThreeDamperBoxAirTest, AValidatedBoxOfOutdoorAirOnlyStaysAsTheUnitGaveIt)
{
    SetStreams(4000.0, 0.0);
    CCamereMiscela& box = AddBox();
    ASSERT_TRUE(m_unit.UpdateAirStates());
    m_unit.ValidateSections(true);
    ExpectFlows(box, {3500.0, 3500.0}, {0.0, 3500.0}, {4000.0, 4000.0});
    const quint64 boxRevision = box.GetRevision();
    const quint64 unitRevision = m_unit.GetRevision();
    m_unit.ValidateSections(true);
    EXPECT_EQ(box.GetRevision(), boxRevision);
    EXPECT_EQ(m_unit.GetRevision(), unitRevision);
}

// While the unit's size is not chosen the box takes no air of the unit: a box without flows (as
// a box stored with none comes back) takes those of its parts in its check, each a change of the
// box and of the unit, and only once.
TEST_F(ThreeDamperBoxAirTest, TheFlowsTheCheckGivesABoxAreAChangeOfTheBox)
{
    CCamereMiscela& box = AddBox();
    m_unit.m_bSizeChosen = false;
    for (CCamereMiscela* object : {&box, box.GetReturnDamper(), box.GetExhaustDamper()}) {
        object->SetAirFlow(0.0);
        object->SetSizingFlow(0.0);
    }
    const quint64 boxRevision = box.GetRevision();
    const quint64 unitRevision = m_unit.GetRevision();
    m_unit.ValidateSections(true);
    ExpectFlows(box, {3500.0, 3500.0}, {3500.0, 3500.0}, {4000.0, 4000.0});
    EXPECT_GT(box.GetRevision(), boxRevision);
    EXPECT_GT(m_unit.GetRevision(), unitRevision);
    const quint64 checked = m_unit.GetRevision();
    m_unit.ValidateSections(true);
    EXPECT_EQ(m_unit.GetRevision(), checked);
}

// The whole unit's two-damper box mixes the outdoor stream: when the winter outdoor flow is put
// back to the summer one, the box takes it at once, and the price is gone.
TEST(WinterFlowsFollowTest, TheWinterFlowPutBackIsAChangeThatTheMixingBoxFollowsAtOnce)
{
    WholeUnitFixture f;
    ASSERT_TRUE(f.Build()) << f.Error().toStdString();
    COffer& unit = f.Unit();
    CCamereMiscela& box = f.MixingBox();
    const double summerOutdoor = unit.GetSummerOutdoor().dAirFlow;
    ASSERT_TRUE(unit.UpdateAirStates());
    ASSERT_DOUBLE_EQ(box.Air().airFlow, summerOutdoor);
    DesignAirState winter = unit.GetWinterOutdoor();
    winter.dAirFlow = 1234.0;
    unit.SetWinterOutdoor(winter);
    ASSERT_DOUBLE_EQ(box.Air().airFlow, 1234.0);
    ASSERT_TRUE(UnitCosting::PriceUnit(unit)) << unit.GetUnitPrice().error.toStdString();
    ASSERT_TRUE(unit.HasPrice());
    const quint64 boxRevision = box.GetRevision();
    const quint64 unitRevision = unit.GetRevision();

    ASSERT_TRUE(unit.UpdateAirStates());
    EXPECT_DOUBLE_EQ(unit.GetWinterOutdoor().dAirFlow, summerOutdoor);
    EXPECT_DOUBLE_EQ(box.Air().airFlow, summerOutdoor);
    EXPECT_GT(box.GetRevision(), boxRevision);
    EXPECT_GT(unit.GetRevision(), unitRevision);
    EXPECT_FALSE(unit.HasPrice());
}

// An exhaust flow typed on the box's page splits the streams (recirculated 3500 - 1500, outdoor
// 4000 - 2000) for both seasons, so the next mixture keeps the split instead of putting the old
// one back; each part takes its share and the unit mixes 2000 with 2000 m³/h.
TEST_F(ThreeDamperBoxAirTest, AnExhaustFlowTypedOnTheBoxsPageStaysThroughTheNextMixture)
{
    CCamereMiscela& box = AddBox();
    ASSERT_TRUE(m_unit.UpdateAirStates());
    box.SetAirFlow(1500.0);
    ASSERT_TRUE(MixingBoxExchange::Store(&box, m_unit));
    ASSERT_TRUE(m_unit.UpdateAirStates());
    EXPECT_DOUBLE_EQ(m_unit.GetSummerRecirculated().dAirFlow, 2000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterRecirculated().dAirFlow, 2000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutdoor().dAirFlow, 2000.0);
    ExpectFlows(box, {1500.0, 3500.0}, {2000.0, 3500.0}, {2000.0, 4000.0});
    const DesignAirState& mix = m_unit.GetWinterMixture();
    EXPECT_NEAR(mix.dTemp, 7.56, 0.15);
    EXPECT_NEAR(mix.dHumidity, 72.5, 1.2);
}

// A three-damper box cannot carry a flow below 0 m³/h: with more recirculated air than return
// air the exhaust would be negative, with more exhaust air typed than return air the
// recirculated air, with more recirculated than supply air the outdoor air. The box is then not
// valid and says why with the flows; the unit is not priced, its price saying the same reason;
// flows that can be make it valid.
TEST_F(ThreeDamperBoxAirTest, ABoxWhoseFlowWouldBeBelowZeroIsNotValidAndNamesTheFlows)
{
    struct Case
    {
        const char* what;
        double returnFlow, outdoor, recirculated;
        std::optional<double> typedExhaust;   // typed on the box's page
        const char* message;
    };
    const Case cases[] = {
        {"more recirculated than return air", 3500.0, 0.0, 4000.0, std::nullopt,
         "The recirculated air (4000 m³/h) is more than the return air (3500 m³/h): the exhaust air would be -500 m³/h."},
        {"more exhaust than return air", 3500.0, 3000.0, 1000.0, 3700.0,
         "The exhaust air (3700 m³/h) is more than the return air (3500 m³/h): the recirculated air would be -200 m³/h."},
        {"more recirculated than supply air", 5000.0, -500.0, 4500.0, std::nullopt,
         "The recirculated air (4500 m³/h) is more than the supply air (4000 m³/h): the outdoor air would be -500 m³/h."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double returnFlow = c.returnFlow;
        m_unit.EditRow([returnFlow](COfferteRigheRowAccessor& row) { row.portatarip = returnFlow; });
        SetStreams(3000.0, 1000.0);
        CCamereMiscela& box = AddBox();
        ASSERT_TRUE(m_unit.UpdateAirStates());
        m_unit.ValidateSections(true);
        ASSERT_TRUE(box.IsValid());
        ASSERT_TRUE(box.GetMessageText().isEmpty());
        ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();

        SetStreams(c.outdoor, c.recirculated);
        if (c.typedExhaust) {
            box.SetAirFlow(*c.typedExhaust);
            ASSERT_TRUE(MixingBoxExchange::Store(&box, m_unit));
        }
        ASSERT_TRUE(m_unit.UpdateAirStates());
        m_unit.ValidateSections(true);
        EXPECT_FALSE(box.IsValid());
        EXPECT_EQ(box.GetMessageText().toStdString(), c.message);
        EXPECT_TRUE(m_unit.DescribeInvalidSections().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.message)));
        EXPECT_FALSE(UnitCosting::PriceUnit(m_unit));
        EXPECT_TRUE(m_unit.GetUnitPrice().error.contains(QString::fromUtf8(c.message)))
            << m_unit.GetUnitPrice().error.toStdString();
        EXPECT_EQ(box.GetWeight(), 0.0);

        SetStreams(3000.0, 1000.0);
        ASSERT_TRUE(m_unit.UpdateAirStates());
        m_unit.ValidateSections(true);
        EXPECT_TRUE(box.IsValid());
        EXPECT_TRUE(box.GetMessageText().isEmpty());
        m_unit.RemoveSection(box.GetPosition() - 1);
    }
}
