// Which sections of a unit take part in its treatment, read from a real section list.
#include "offer/COffer.h"
#include "sections/SectionFactory.h"
#include "sections/core/SectionKind.h"
#include "sizing/TreatmentSections.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ScanCase
{
    const char* name;
    std::vector<int> kinds;
    TreatmentSections expected;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

TreatmentSections Found(bool pre, bool pair, bool hum, bool cool, bool post, bool rec, bool mixOrRec, bool mixAtReturn)
{
    return {pre, pair, hum, cool, post, rec, mixOrRec, mixAtReturn};
}

class TreatmentSectionsTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(TreatmentSectionsTest, FindsTheCoilsAndWhereTheyStand)
{
    COffer unit;
    for (int kind : GetParam().kinds)
        unit.AppendLoadedSection(CreateSection(kind, &unit));
    const TreatmentSections s = TreatmentSections::Scan(unit);
    const TreatmentSections& e = GetParam().expected;
    EXPECT_EQ(s.preHeating, e.preHeating);
    EXPECT_EQ(s.heatingPair, e.heatingPair);
    EXPECT_EQ(s.humidifier, e.humidifier);
    EXPECT_EQ(s.cooling, e.cooling);
    EXPECT_EQ(s.postHeating, e.postHeating);
    EXPECT_EQ(s.recovery, e.recovery);
    EXPECT_EQ(s.mixingOrRecovery, e.mixingOrRecovery);
    EXPECT_EQ(s.mixingBoxAtReturn, e.mixingBoxAtReturn);
}

INSTANTIATE_TEST_SUITE_P(
    Units, TreatmentSectionsTest,
    ::testing::Values(
        ScanCase{"HeatingBeforeCoolingIsPreheatingAfterItPostHeating",
                 {kCellFilter, kHeatingCoil, kCoolingCoil, kHeatingCoil, kFan},
                 Found(true, false, false, true, true, false, false, false)},
        ScanCase{"TwoHeatingCoilsInARowMakeAPair",
                 {kHeatingCoil, kElectricCoil, kSteamHumidifier, kFan},
                 Found(true, true, true, false, false, false, false, false)},
        ScanCase{"HumidifierTurnsTheNextHeatingCoilIntoPostHeating",
                 {kSprayHumidifier, kHeatingCoil, kFan},
                 Found(false, false, true, false, true, false, false, false)},
        ScanCase{"ThreeDamperBoxStartsTheReturnPart",
                 {kFan, kMixingBox3, kHeatingCoil, kFan},
                 Found(true, false, false, false, false, false, true, true)},
        ScanCase{"PlateRecoveryInTheReturnPart",
                 {kFan, kPlateRecovery, kCoolingCoil, kFan},
                 Found(false, false, false, true, false, true, true, false)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
