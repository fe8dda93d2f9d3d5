// The motor of a belt-driven fan by its type: the type the fan's speed gives, the catalogue's
// motor efficiencies in the input power, the demo two-speed motors (chosen by their high speed's
// power, no inverter, out of the 2015 tier), the warnings of a forward-curved fan at high pressure
// and of a fan above its highest speed; and the maker and fan-type rules of the section.
#include "makers/CMakerEngines.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanMotor.h"
#include "sections/fans/FanPowers.h"
#include "sections/fans/FanTextIds.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/FanUnitFixture.h"

#include <gtest/gtest.h>

namespace {

struct SpeedCase
{
    double speed;   // rpm of the fan
    int type;
};

class MotorTypeForSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

} // namespace

TEST_P(MotorTypeForSpeedTest, TheFansSpeedGivesThePoleGroup)
{
    EXPECT_EQ(FanMotor::TypeForSpeed(GetParam().speed), GetParam().type) << GetParam().speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, MotorTypeForSpeedTest, ::testing::Values(
    SpeedCase{2500.0, FanMotor::kTwoPoles}, SpeedCase{1751.0, FanMotor::kTwoPoles},
    SpeedCase{1750.0, FanMotor::kFourPoles}, SpeedCase{1101.0, FanMotor::kFourPoles},
    SpeedCase{1100.0, FanMotor::kSixPoles}, SpeedCase{751.0, FanMotor::kSixPoles},
    SpeedCase{750.0, FanMotor::kEightPoles}, SpeedCase{400.0, FanMotor::kEightPoles}));

// 2 kW at the shaft: drive 0.0175 x 2 + 0.8725 = 0.9075 (Regulation 327/2011 Annex II 3(c)),
// M = 2 / 0.9075 = 2.20386 kW; with the catalogue motor's own 86.7 % the input is
// 2.20386 / 0.867 = 2.54194 kW, with its drive's 93 % it is 2 / 0.93 / 0.867 = 2.48044 kW.
TEST(FanCatalogueMotorTest, TheMotorsOwnEfficienciesReplaceTheDefaults)
{
    FanCandidate f;
    f.beltDriven = true;
    f.series = QStringLiteral("RDH 00");
    f.flow = 8000.0;
    f.staticPressure = 500.0;
    f.shaftPower = 2.0;
    FanMotor motor;
    motor.efficiency = 0.867;
    EXPECT_NEAR(FanPowers::Compute(f, false, 1, &motor).inputPower, 2.54194, 1e-5);
    motor.driveEfficiency = 0.93;
    EXPECT_NEAR(FanPowers::Compute(f, false, 1, &motor).inputPower, 2.48044, 1e-5);
    motor.efficiency = 1.0;   // not a motor's efficiency: the default 0.84333 stands in
    motor.driveEfficiency = 0.0;
    EXPECT_NEAR(FanPowers::Compute(f, false, 1, &motor).inputPower, 2.61328, 1e-4);
}

// 10 kW at the shaft and a 10 % margin need more than 11 kW: the demo's 4/8-pole motors are
// rated 11 and 15 kW at their high speed, so the 15 kW one is taken, its low speed 8.25 kW.
TEST(FanCatalogueMotorTest, ATwoSpeedMotorIsChosenByItsHighSpeedsPower)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen());
    const auto motor = FanMotor::Choose(10.0, 10.0, 3);
    ASSERT_TRUE(motor.has_value());
    EXPECT_TRUE(motor->IsTwoSpeed());
    EXPECT_EQ(motor->polesText, QStringLiteral("4/8"));
    EXPECT_DOUBLE_EQ(motor->RatedPower(), 15.0);
    EXPECT_DOUBLE_EQ(motor->power, 8.25);
    EXPECT_DOUBLE_EQ(motor->DriveSpeed(), 1440.0);
    EXPECT_GT(motor->efficiency, 0.0);
}

namespace {

constexpr int kForwardCurved = 146;

class FanMotorSectionTest : public FanUnitFixture
{
protected:
    // A housed fan of the second maker: impeller 710 mm at `speed` rpm, highest speed `maxSpeed`.
    static FanCandidate Housed(double speed, double maxSpeed)
    {
        FanCandidate fan;
        fan.maker = FanMaker::Gebhardt;
        fan.designation = QStringLiteral("RER 13-0710");
        fan.series = QStringLiteral("RER");
        fan.beltDriven = true;
        fan.diameter = 710;
        fan.speed = speed;
        fan.maxSpeed = maxSpeed;
        fan.flow = 8000.0;
        fan.staticPressure = 600.0;
        fan.totalPressure = 650.0;
        fan.shaftPower = 2.5;
        fan.staticEfficiency = 53.3;
        fan.weight = 90.0;
        fan.makerPrice = 1500.0;
        fan.erpYear = 2015;
        return fan;
    }
};

} // namespace

// At 900 rpm the fan takes a six-pole motor; the user's 4/8-pole type gives a two-speed motor,
// laid out on its high speed, without the inverter, and the fan out of the 2015 tier; the
// reopened unit has the same motor; back to six poles the tier is the fan's again.
TEST_F(FanMotorSectionTest, TheMotorTypeFollowsTheSpeedAndTheUsersChoice)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    FanSectionSettings s = fan.GetSettings();
    s.inverter = true;
    fan.SetSettings(s);
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(Housed(900.0, 1600.0), messages)) << messages.join("; ").toStdString();
    EXPECT_EQ(fan.GetMotorType(), FanMotor::kSixPoles);
    EXPECT_EQ(fan.GetPowers().erpTier, 2015);
    EXPECT_TRUE(fan.GetInverter().has_value());

    ASSERT_TRUE(fan.SetMotorType(3, messages)) << messages.join("; ").toStdString();
    ASSERT_TRUE(fan.GetMotor().has_value());
    EXPECT_TRUE(fan.GetMotor()->IsTwoSpeed());
    EXPECT_EQ(fan.GetMotorType(), 3);
    ASSERT_TRUE(fan.GetDrive().has_value());
    EXPECT_DOUBLE_EQ(fan.GetDrive()->ratio, fan.GetMotor()->DriveSpeed() / 900.0);
    EXPECT_FALSE(fan.GetSettings().inverter);
    EXPECT_FALSE(fan.GetInverter().has_value());
    EXPECT_EQ(fan.GetPowers().erpTier, 0);
    EXPECT_EQ(fan.GetErpYear(), -99);
    EXPECT_TRUE(fan.IsValid());

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    const auto& back = static_cast<const CVentMandata&>(*reopened.GetSectionAt(fan.GetPosition() - 1));
    ASSERT_TRUE(back.GetMotor().has_value());
    EXPECT_EQ(back.GetMotor()->id, fan.GetMotor()->id);
    EXPECT_EQ(back.GetMotorType(), 3);

    ASSERT_TRUE(fan.SetMotorType(FanMotor::kSixPoles, messages));
    EXPECT_EQ(fan.GetPowers().erpTier, 2015);
}

struct WarningCase
{
    const char* name;
    int fanType;
    double usefulStatic;   // Pa
    double speed, maxSpeed;
    bool pressureWarning, speedWarning;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class FanWarningTest : public FanMotorSectionTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(FanWarningTest, HighPressureOnAForwardCurvedFanAndASpeedAboveTheHighestAreTold)
{
    const WarningCase& c = GetParam();
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, c.fanType, c.usefulStatic);
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(Housed(c.speed, c.maxSpeed), messages)) << messages.join("; ").toStdString();
    const QStringList warnings = fan.GetWarnings();
    EXPECT_EQ(warnings.contains(g_Language.GetText(FanTextIds::kTextForwardCurvedPressure)), c.pressureWarning);
    EXPECT_EQ(warnings.contains(g_Language.GetText(FanTextIds::kTextAboveMaxSpeed)), c.speedWarning);
}

INSTANTIATE_TEST_SUITE_P(Cases, FanWarningTest, ::testing::Values(
    WarningCase{"ForwardCurvedAt1000Pa", kForwardCurved, 1000.0, 900.0, 1600.0, true, false},
    WarningCase{"ForwardCurvedBelow1000Pa", kForwardCurved, 500.0, 900.0, 1600.0, false, false},
    WarningCase{"BackwardCurvedAt1200Pa", FanUnitFixture::kHoused, 1200.0, 900.0, 1600.0, false, false},
    WarningCase{"AboveItsHighestSpeed", FanUnitFixture::kHoused, 500.0, 1700.0, 1600.0, false, true},
    WarningCase{"Both", kForwardCurved, 1500.0, 1700.0, 1600.0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The maker's plug-fan margin: 10 % at the first maker, TOLERANCESTDEBM (5 % in the demo) at the
// third, none at the second, whose housed fans stand alone; a housed fan type sends the section
// to the second maker and drops a plug fan chosen before.
TEST_F(FanMotorSectionTest, MakerAndFanTypeChangesSetMarginConstructionAndDropTheOtherFan)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    fan.ChangeMaker(FanMaker::ZiehlAbegg);
    EXPECT_EQ(fan.GetAccessoryValue(CVentMandata::kFanTypeAccessory), FanDutyPoint::kPlugFan);
    EXPECT_DOUBLE_EQ(fan.GetSettings().motorMargin, 10.0);
    fan.ChangeMaker(FanMaker::EbmPapst);
    EXPECT_DOUBLE_EQ(fan.GetSettings().motorMargin, 5.0);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(rows.front().fan, messages));

    ASSERT_EQ(fan.SetAccessoryValue(CVentMandata::kFanTypeAccessory, kHoused), 0);
    fan.OnAccessoryChanged(CVentMandata::kFanTypeAccessory, kHoused);
    EXPECT_EQ(fan.GetSettings().maker, FanMaker::Gebhardt);
    EXPECT_DOUBLE_EQ(fan.GetSettings().motorMargin, 0.0);
    EXPECT_EQ(fan.GetSettings().fanCount, 1);
    EXPECT_FALSE(fan.GetChosenFan().has_value());

    // A fan of one maker is not kept under another.
    ASSERT_TRUE(fan.ChooseFan(Housed(900.0, 1600.0), messages));
    fan.ChangeMaker(FanMaker::ZiehlAbegg);
    EXPECT_FALSE(fan.GetChosenFan().has_value());
}

// The results grid rates a belt-driven candidate with the motor its choice fits: the input power
// it lists is the one the chosen section then has.
TEST_F(FanMotorSectionTest, TheGridListsTheInputPowerTheChosenFanHas)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < std::min<size_t>(rows.size(), 3); ++i) {
        QStringList messages;
        ASSERT_TRUE(fan.ChooseFan(rows[i].fan, messages)) << messages.join("; ").toStdString();
        ASSERT_TRUE(fan.GetMotor().has_value());
        EXPECT_GT(fan.GetMotor()->efficiency, 0.0);
        EXPECT_DOUBLE_EQ(rows[i].powers.inputPower, fan.GetPowers().inputPower) << rows[i].fan.Title().toStdString();
    }
}
