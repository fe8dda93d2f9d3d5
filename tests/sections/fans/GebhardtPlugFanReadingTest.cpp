// How the second maker's answer for plug fans becomes candidates: the designations and size codes
// the unit takes, the maximum speed of the "RDP" fans the service gives none for, and the system
// figures of the "PFP" and "RDP" fans.
#include "sections/fans/GebhardtPlugFans.h"
#include "sections/fans/GebhardtSearch.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

FanDutyPoint PlugDuty()
{
    FanDutyPoint d;
    d.flow = 3000.0;
    d.usefulStatic = 400.0;
    d.temperature = 20.0;
    d.airPressure = 1.2 * 287.0 * 293.15;
    d.fanType = FanDutyPoint::kPlugFan;
    d.partWidth = 1200.0;
    d.partHeight = 1200.0;
    return d;
}

// One record of the service's answer: the type, size code, designation, speed and maximum speed
// (empty: the field is left out), then fixed figures: shaft power 1.2 kW, input 1.5 kW, static
// efficiency 60 % of the fan and 55 % of the system (ETA_S_OPT), outlet sound 80 dB(A), inlet 77.
std::string Record(const std::string& type, const std::string& size, const std::string& designation,
                   const std::string& speed, const std::string& maxSpeed, const std::string& motorPower = "2.20")
{
    std::string r = "TYP\t" + type + ";U2\t30.5;ERP\t2015;PREIS\t2000;BEZEICHNUNG\t" + designation
                  + ";AUSFUEHRUNG\tPLUG;BAUGROESSE\t" + size + ";D2_LR\t400;DPFA_X\t400;DPT_X\t450;ETA_FA\t60.0;"
                  + "ETA_T\t66.0;ETA_S_OPT\t55.0;DREHZAHL\t" + speed + ";";
    if (!maxSpeed.empty())
        r += "NV_MAX\t" + maxSpeed + ";";
    r += "PW\t1.200;P1S\t1.500;MAX_PW\t1.3;LWA_DRUCK\t80.0;LWA_SAUG\t77.0;LWOKT_DRUCK_63\t79.0;LWOKT_SAUG_63\t74.0;"
         "MASSE_VENTI\t40.0;B_MAX\t600;H_MAX\t600;PHASEN_SPANNUNG_FREQUENZ\t3~400;BAUGROESSE_POLZAHL\t100/2;"
         "NENNLEISTUNG\t" + motorPower + ";NENNDREHZAHL\t2900;NENNSTROM\t4.6/2.7;MAX_FREQUENZ\t60;";
    return r;
}

struct ListedCase
{
    const char* name;
    std::string record;
    bool listed;
};

void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

class GebhardtPlugFanListedTest : public ::testing::TestWithParam<ListedCase> {};

TEST_P(GebhardtPlugFanListedTest, TakesTheDesignationsAndSizeCodesTheUnitBuildsWith)
{
    EXPECT_EQ(GebhardtSearch::ParseResult(GetParam().record, PlugDuty()).size(), GetParam().listed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GebhardtPlugFanListedTest,
    ::testing::Values(
        ListedCase{"MainsMotorJ", Record("RLM E0-IE3", "3540", "RLM E0-0406-JS-055", "2500", "2910"), true},
        ListedCase{"MainsMotorN", Record("RLM E0-IE3", "3540", "RLM E0-0406-NM-055", "2500", "2910"), true},
        ListedCase{"PermanentMagnet", Record("RLM E0-BI-M", "3540", "RLM E0-0406-BI-055", "2500", "2910"), true},
        ListedCase{"OtherDesignation", Record("RLM E0-IE3", "3540", "RLM E0-0406-XS-055", "2500", "2910"), false},
        ListedCase{"UnknownSizeCode", Record("RLM E0-IE3", "4040", "RLM E0-0406-JS-055", "2500", "2910"), false},
        // The series with their own size field: the diameter is no size code.
        ListedCase{"PfpBySize", Record("PFP", "400", "PFP 00-0400-5.5kW", "2500", "2960"), true},
        ListedCase{"RdpBySize", Record("RDP", "400", "RDP E2-0400-2.6kW", "1800", ""), true},
        // A positive maximum speed below the duty point's speed drops the fan.
        ListedCase{"AboveItsMaximumSpeed", Record("RLM E0-IE3", "3540", "RLM E0-0406-JS-055", "3000", "2910"), false},
        // The "RDP" table: a 400 mm fan with a 2.6 kW motor turns up to 1868 rpm.
        ListedCase{"RdpAboveItsTableSpeed", Record("RDP", "400", "RDP E2-0400-2.6kW", "1900", ""), false},
        ListedCase{"RdpNotInTheTableStays", Record("RDP", "400", "RDP E2-0400-3.0kW", "2500", ""), true}));

struct SpeedCase
{
    int diameter;
    double kw, rpm;
};

class GebhardtRdpSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(GebhardtRdpSpeedTest, ListsTheTopSpeedOfEachDiameterAndMotor)
{
    EXPECT_DOUBLE_EQ(GebhardtPlugFans::RdpMaxSpeed(GetParam().diameter, GetParam().kw), GetParam().rpm);
}

INSTANTIATE_TEST_SUITE_P(Table, GebhardtRdpSpeedTest,
                         ::testing::Values(SpeedCase{280, 1.0, 2596}, SpeedCase{280, 2.6, 3423}, SpeedCase{315, 2.0, 2681},
                                           SpeedCase{355, 5.2, 2870}, SpeedCase{400, 2.0, 1698}, SpeedCase{450, 5.6, 1915},
                                           SpeedCase{500, 5.7, 1655}, SpeedCase{560, 4.7, 1264}, SpeedCase{630, 3.8, 1002},
                                           SpeedCase{630, 4.7, 0}, SpeedCase{710, 3.8, 0}));

TEST(GebhardtPlugFans, SizeCodesNameTheImpellerDiameter)
{
    EXPECT_EQ(GebhardtPlugFans::DiameterOfSizeCode(QStringLiteral("2528")), 288);
    EXPECT_EQ(GebhardtPlugFans::DiameterOfSizeCode(QStringLiteral("5056")), 570);
    EXPECT_EQ(GebhardtPlugFans::DiameterOfSizeCode(QStringLiteral("9010")), 1000);
    EXPECT_EQ(GebhardtPlugFans::DiameterOfSizeCode(QStringLiteral("1112")), 1250);
    EXPECT_FALSE(GebhardtPlugFans::DiameterOfSizeCode(QStringLiteral("0400")));
    EXPECT_DOUBLE_EQ(GebhardtPlugFans::MotorPowerOf(QStringLiteral("RDP E2-0355-2.6kW")), 2.6);
    EXPECT_DOUBLE_EQ(GebhardtPlugFans::MotorPowerOf(QStringLiteral("PFP 00-0630-7.5kW")), 7.5);
    EXPECT_DOUBLE_EQ(GebhardtPlugFans::MotorPowerOf(QStringLiteral("RLM E0-0406-JS-055")), 0.0);
}

TEST(GebhardtPlugFanFigures, AnRdpFanTakesItsSystemFiguresInletSoundAndTableSpeed)
{
    const auto fans = GebhardtSearch::ParseResult(Record("RDP", "400", "RDP E2-0400-2.6kW", "1800", "", "0"), PlugDuty());
    ASSERT_EQ(fans.size(), 1u);
    const FanCandidate& f = fans[0];
    EXPECT_DOUBLE_EQ(f.maxSpeed, 1868.0);
    EXPECT_DOUBLE_EQ(f.shaftPower, 1.5);          // the input power: motor and electronics included
    EXPECT_DOUBLE_EQ(f.motorEfficiency, 100.0);
    EXPECT_DOUBLE_EQ(f.staticEfficiency, 55.0);   // the system's, as the maker rates it
    EXPECT_DOUBLE_EQ(f.tipSpeed, 0.0);
    EXPECT_DOUBLE_EQ(f.motorPower, 2.6);          // none answered: the designation's
    EXPECT_DOUBLE_EQ(f.lwaOutlet, 77.0);
    EXPECT_DOUBLE_EQ(f.octavesOutlet[0], 74.0);
    EXPECT_EQ(f.diameter, 400);
}

TEST(GebhardtPlugFanFigures, APfpFanTakesItsDesignationsMotorAndAMainsFanKeepsItsOwnFigures)
{
    const auto pfp = GebhardtSearch::ParseResult(Record("PFP", "400", "PFP 00-0400-5.5kW", "2500", "2960"), PlugDuty());
    ASSERT_EQ(pfp.size(), 1u);
    EXPECT_DOUBLE_EQ(pfp[0].motorPower, 5.5);
    EXPECT_DOUBLE_EQ(pfp[0].shaftPower, 1.5);
    EXPECT_DOUBLE_EQ(pfp[0].staticEfficiency, 55.0);
    EXPECT_DOUBLE_EQ(pfp[0].lwaOutlet, 80.0);

    const auto mains = GebhardtSearch::ParseResult(Record("RLM E0-IE3", "3540", "RLM E0-0406-JS-055", "2500", "2910"),
                                                  PlugDuty());
    ASSERT_EQ(mains.size(), 1u);
    EXPECT_DOUBLE_EQ(mains[0].shaftPower, 1.2);
    EXPECT_DOUBLE_EQ(mains[0].motorEfficiency, 80.0);   // 1.2 kW shaft from 1.5 kW input
    EXPECT_DOUBLE_EQ(mains[0].staticEfficiency, 60.0);
    EXPECT_DOUBLE_EQ(mains[0].tipSpeed, 30.5);
    EXPECT_DOUBLE_EQ(mains[0].motorPower, 2.2);
    EXPECT_EQ(mains[0].diameter, 400);                  // D2_LR, not the size code's
}

} // namespace
