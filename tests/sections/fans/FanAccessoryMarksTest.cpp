// Which motor and execution options a fan section offers by its maker and its chosen fan, and the
// thermal protection each maker's fans take.
#include "sections/fans/FanAccessoryMarks.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace {

using namespace FanAccessoryMarks;

struct MarksCase
{
    const char* name;
    FanMaker maker;
    bool plugFan;
    const char* designation;   // of the chosen fan; null: no fan chosen
    const char* article;
    std::map<int, bool> greyed;   // accessory -> greyed
};

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }

class FanAccessoryMarksTest : public ::testing::TestWithParam<MarksCase> {};

TEST_P(FanAccessoryMarksTest, GreysTheOptionsTheMakerAndTheFanDoNotTake)
{
    const MarksCase& c = GetParam();
    FanCandidate fan;
    fan.maker = c.maker;
    fan.designation = QString::fromLatin1(c.designation ? c.designation : "");
    fan.article = QString::fromLatin1(c.article ? c.article : "");
    std::map<int, bool> greyed;
    for (const Mark& m : Of(c.maker, c.plugFan, c.designation ? &fan : nullptr))
        greyed[m.accessory] = m.greyed;
    EXPECT_EQ(greyed, c.greyed);
}

constexpr int E = kMotorEfficiencyAccessory, M = kModbusAccessory, P = kPaintingAccessory,
              T = kThermalProtectionAccessory, B = kControlBoardAccessory, O = kPotentiometerAccessory,
              I = kInverterAccessory;

INSTANTIATE_TEST_SUITE_P(
    MakersAndFans, FanAccessoryMarksTest,
    ::testing::Values(
        MarksCase{"SecondMakersHousedFanNotChosen", FanMaker::Gebhardt, false, nullptr, nullptr,
                  {{E, false}, {M, true}, {P, false}, {T, false}, {B, false}, {O, false}, {I, false}}},
        MarksCase{"FirstMakerNoFan", FanMaker::ZiehlAbegg, true, nullptr, nullptr,
                  {{E, true}, {M, true}, {P, true}, {T, false}, {B, false}, {O, false}, {I, false}}},
        MarksCase{"ThirdMakerNoFan", FanMaker::EbmPapst, true, nullptr, nullptr,
                  {{E, true}, {M, false}, {P, true}, {T, true}, {B, false}, {O, false}, {I, false}}},
        // An EC plug fan of the second maker ("PFP"): neither painting nor thermal protection.
        MarksCase{"SecondMakersEcPlugFan", FanMaker::Gebhardt, true, "RLM-PFP-0355", "",
                  {{E, true}, {M, true}, {P, true}, {T, true}, {B, false}, {O, false}, {I, true}}},
        // An AC plug fan of the second maker: no speed-control board, no potentiometer.
        MarksCase{"SecondMakersAcPlugFan", FanMaker::Gebhardt, true, "RLM-E6-0355", "",
                  {{E, true}, {M, true}, {P, false}, {T, false}, {B, true}, {O, true}, {I, false}}},
        MarksCase{"SecondMakersPermanentMagnetFan", FanMaker::Gebhardt, true, "RLM-BI-0355", "",
                  {{E, true}, {M, true}, {P, false}, {T, false}, {B, false}, {O, false}, {I, true}}},
        // A housed fan of the second maker on a catalogue motor: its efficiency can be chosen.
        MarksCase{"SecondMakersHousedFan", FanMaker::Gebhardt, false, "THLZ-400", "",
                  {{E, false}, {M, true}, {P, false}, {T, false}, {B, true}, {O, true}, {I, false}}},
        MarksCase{"FirstMakersAcFan", FanMaker::ZiehlAbegg, true, "ER31C-2DN.H7.1R", "110007/2F01",
                  {{E, true}, {M, true}, {P, true}, {T, false}, {B, true}, {O, true}, {I, false}}},
        MarksCase{"FirstMakersAmBlueFan", FanMaker::ZiehlAbegg, true, "ER31C-2DN.H7.1R", "110007/2A41",
                  {{E, true}, {M, true}, {P, true}, {T, false}, {B, false}, {O, false}, {I, true}}},
        // The direct-driven "RDP" fan and the first maker's EC fan drive themselves: no inverter.
        MarksCase{"SecondMakersRdpFan", FanMaker::Gebhardt, true, "RDP E2-0355-2.6kW", "",
                  {{E, true}, {M, true}, {P, false}, {T, false}, {B, false}, {O, false}, {I, true}}},
        MarksCase{"FirstMakersEcFan", FanMaker::ZiehlAbegg, true, "GR35C-ZID.DC.CR", "150007/H01",
                  {{E, true}, {M, true}, {P, true}, {T, false}, {B, false}, {O, false}, {I, true}}},
        MarksCase{"ThirdMakersFan", FanMaker::EbmPapst, true, "K3G355-PA1", "EP0355 150-PA1",
                  {{E, true}, {M, false}, {P, true}, {T, true}, {B, false}, {O, false}, {I, true}}}));

struct ProtectionCase
{
    FanMaker maker;
    int value, expected;
};

TEST(FanThermalProtectionTest, EachMakerTakesTheProtectionItsFansComeWith)
{
    const ProtectionCase cases[] = {
        {FanMaker::ZiehlAbegg, kThermalContacts, kMakersProtection},   // the first maker has no thermal contacts
        {FanMaker::ZiehlAbegg, kThermistors, kThermistors},
        {FanMaker::ZiehlAbegg, kMakersProtection, kMakersProtection},
        {FanMaker::Gebhardt, kMakersProtection, kThermalContacts},     // the second maker has no own protection
        {FanMaker::Gebhardt, kThermistors, kThermistors},
        {FanMaker::EbmPapst, kThermalContacts, kThermalContacts},
    };
    for (const ProtectionCase& c : cases)
        EXPECT_EQ(ThermalProtectionFor(c.maker, c.value), c.expected) << static_cast<int>(c.maker) << " " << c.value;
}

} // namespace
