// The pressure drops of the whole-unit fixture where they cross section boundaries: each coil
// hands the fans its rated drop (the cooling coil its drop eliminator's as well), each fan sums
// the sections of its own part and the plate's stream on its side, a section whose drop cannot
// be computed leaves the fan's duty point without pressure and names the section, and the
// Eurovent and Ecodesign figures take the exchanger's drop of each side and the fans' sums.
// Hand calculations are written in the tests; drops within 1 %.
#include "offer/COffer.h"
#include "pricing/UnitEcodesign.h"
#include "pricing/UnitEurovent.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltri.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "support/WholeUnitFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The demo archive's curve 1006 of [PERDITE DI CARICO], the blade drop eliminator (PVC blades,
// the cooling coil's default): Pa at 1.5, 1.9, 2.3, 2.7, 3.1 and 3.5 m/s, read linearly between
// the points.
double BladeEliminatorDrop(double velocity)
{
    constexpr std::array<double, 6> v{1.5, 1.9, 2.3, 2.7, 3.1, 3.5};
    constexpr std::array<double, 6> dp{21.6, 34.7, 50.8, 70.0, 92.3, 117.6};
    if (velocity <= v.front())
        return dp.front();
    for (size_t i = 0; i + 1 < v.size(); ++i)
        if (velocity < v[i + 1])
            return dp[i] + (velocity - v[i]) / (v[i + 1] - v[i]) * (dp[i + 1] - dp[i]);
    return dp.back();
}

void ExpectWithinOnePercent(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 0.01 * std::abs(expected)) << what;
}

class WholeUnitDropsTest : public ::testing::TestWithParam<WholeUnitFixture::Layout>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_f.Build(GetParam())) << m_f.Error().toStdString(); }

    // The supply fan's hand sum: the rated and fixed drops of the supply part's sections and
    // the plate's outdoor-air stream.
    double SupplyHandSum() const
    {
        const CBatteriaSect& cooling = m_f.CoolingCoil();
        return m_f.MixingBox().GetPressureDrop() + m_f.BagFilter().GetPressureDrop() + m_f.HeatingCoil().Row().DpAir +
               cooling.Row().DpAir + std::trunc(BladeEliminatorDrop(cooling.Row().Velgas)) +
               m_f.Humidifier().GetPressureDrop() + m_f.Plate().GetPressureDrop();
    }

    WholeUnitFixture m_f;
};

} // namespace

TEST_P(WholeUnitDropsTest, EachCoilHandsOnItsRatedDrop)
{
    const CBatteriaSect& heating = m_f.HeatingCoil();
    const CBatteriaSect& cooling = m_f.CoolingCoil();
    ASSERT_GT(heating.Row().DpAir, 0.0);
    ASSERT_GT(cooling.Row().DpAir, 0.0);
    ASSERT_EQ(cooling.Row().Separatore, 1);   // PVC blades, curve 1006
    // A heating coil has no drop eliminator: its rated drop alone.
    EXPECT_DOUBLE_EQ(m_f.HeatingCoil().GetPressureDrop(), heating.Row().DpAir);
    // The cooling coil: its rated drop and the eliminator's at the coil's face velocity, whole Pa.
    const double eliminator = std::trunc(BladeEliminatorDrop(cooling.Row().Velgas));
    EXPECT_GT(eliminator, 0.0);
    ExpectWithinOnePercent(m_f.CoolingCoil().GetPressureDrop(), cooling.Row().DpAir + eliminator, "cooling coil");
    EXPECT_DOUBLE_EQ(cooling.DropEliminatorPressureDrop(), eliminator);
}

TEST_P(WholeUnitDropsTest, EachFanSumsTheDropsOfItsOwnPart)
{
    const double supply = SupplyHandSum();
    // The return fan: its filter and the plate's exhaust stream; nothing of the supply part.
    const double exhaust = m_f.ReturnFilter().GetPressureDrop() + m_f.Plate().GetOtherPartPressureDrop();
    ExpectWithinOnePercent(m_f.SupplyFan().GetInternalPressureDrop(), supply, "supply fan");
    ExpectWithinOnePercent(m_f.ReturnFan().GetInternalPressureDrop(), exhaust, "return fan");
    const FanDutyPoint duty = m_f.SupplyFan().GetDutyPoint();
    EXPECT_TRUE(duty.IsPressureKnown());
    EXPECT_DOUBLE_EQ(duty.SelectionPressure(), duty.internalDrop + 300.0);
    // The fans were chosen for these drops.
    EXPECT_FALSE(m_f.SupplyFan().IsDutyChanged());
    EXPECT_FALSE(m_f.ReturnFan().IsDutyChanged());
}

TEST_P(WholeUnitDropsTest, ACoilWithoutRatingLeavesItsFanWithoutPressureAndNamesIt)
{
    CBatteriaSect& cooling = m_f.CoolingCoil();
    cooling.InvalidateRating();
    ASSERT_LT(cooling.GetPressureDrop(), 0.0);
    QString problem;
    EXPECT_EQ(m_f.SupplyFan().GetInternalPressureDrop(&problem), -1.0);
    EXPECT_TRUE(problem.contains(QString::number(cooling.GetPosition()))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(cooling.GetName())) << problem.toStdString();
    const FanDutyPoint duty = m_f.SupplyFan().GetDutyPoint();
    EXPECT_FALSE(duty.IsPressureKnown());
    EXPECT_EQ(duty.dropProblem, problem);
    EXPECT_TRUE(m_f.SupplyFan().IsDutyChanged());
    QString message;
    EXPECT_TRUE(m_f.SupplyFan().SelectFans(m_f.FanEngines(), message).empty());
    EXPECT_EQ(message, problem);
    // The return fan's part holds no coil: its duty point stands.
    EXPECT_TRUE(m_f.ReturnFan().GetDutyPoint().IsPressureKnown());
    EXPECT_FALSE(m_f.ReturnFan().IsDutyChanged());
}

TEST_P(WholeUnitDropsTest, EuroventTakesEachSidesExchangerDropTheFanSumsAndTheMixingShare)
{
    const CRecuperatoreSect& plate = m_f.Plate();
    const double supplySide = plate.GetSidePressureDrop(CRecuperatoreSect::kSupplySideDrop);
    const double exhaustSide = plate.GetSidePressureDrop(CRecuperatoreSect::kExhaustSideDrop);
    ASSERT_GT(supplySide, 0.0);
    ASSERT_GT(exhaustSide, 0.0);
    const EuroventClass::Inputs in = UnitEurovent(m_f.Unit()).Inputs();
    EXPECT_DOUBLE_EQ(in.supply.recoveryDrop, supplySide);
    EXPECT_DOUBLE_EQ(in.exhaust.recoveryDrop, exhaustSide);
    ExpectWithinOnePercent(in.supply.internalDrop, SupplyHandSum(), "supply part");
    EXPECT_DOUBLE_EQ(in.exhaust.internalDrop, m_f.ReturnFan().GetInternalPressureDrop());
    // The air ratio: the two-damper box (after the plate) mixes its recirculation damper's flow
    // into the 7000 m³/h of the supply part, at most 0.85.
    const CCamereMiscela* recirculation = m_f.MixingBox().GetReturnDamper();
    ASSERT_NE(recirculation, nullptr);
    const double ratio = std::min(recirculation->Air().airFlow / WholeUnitFixture::kSupplyFlow, 0.85);
    EXPECT_GT(in.airRatio, 0.0);
    EXPECT_DOUBLE_EQ(in.airRatio, ratio);
    // The plate's own air ratio: the 6000 m³/h of exhaust air through it over the 7000 m³/h of
    // outdoor air, the recovery section's figure of the evaluation (unlimited).
    EXPECT_DOUBLE_EQ(plate.GetAirRatio(), 6000.0 / 7000.0);
    EXPECT_DOUBLE_EQ(UnitEurovent(m_f.Unit()).RecoveryAirRatio(), 6000.0 / 7000.0);
}

TEST_P(WholeUnitDropsTest, SfpIntFromEachSidesDropsAndFans)
{
    COffer& unit = m_f.Unit();
    const UnitEcodesign ecodesign(unit);
    const double fine = ecodesign.GetFineFilterDp();
    const double medium = ecodesign.GetMediumFilterDp();
    ASSERT_GT(fine, 0.0);
    ASSERT_GT(medium, 0.0);
    const double sfp = ecodesign.CalcSfpInt(fine, medium);
    // Hand calculation of EU 1253/2014, Annex IX: SFPint = Σ Δp_int / η_fan, η_fan = q p / P, for
    // each side with its own exchanger drop and its reference filter.
    const auto side = [](double drops, double flow, const CVentMandata& fan) {
        const double efficiency = flow / 3600.0 * fan.GetDutyPoint().SelectionPressure() / (fan.GetPowers().totalInputPower * 1000.0);
        return drops / efficiency;
    };
    const CRecuperatoreSect& plate = m_f.Plate();
    const double supply = side(plate.GetSidePressureDrop(CRecuperatoreSect::kSupplySideDrop) + fine,
                               WholeUnitFixture::kSupplyFlow, m_f.SupplyFan());
    const double exhaust = side(medium + plate.GetSidePressureDrop(CRecuperatoreSect::kExhaustSideDrop),
                                WholeUnitFixture::kReturnFlow, m_f.ReturnFan());
    ExpectWithinOnePercent(sfp, supply + exhaust, "SFPint");
    ExpectWithinOnePercent(ecodesign.LastFigures().sfpSupply, supply, "supply SFP");
    ExpectWithinOnePercent(ecodesign.LastFigures().sfpExhaust, exhaust, "exhaust SFP");
}

INSTANTIATE_TEST_SUITE_P(Layouts, WholeUnitDropsTest,
                         ::testing::Values(WholeUnitFixture::Layout::InLine, WholeUnitFixture::Layout::Stacked));
