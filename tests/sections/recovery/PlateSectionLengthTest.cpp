// The plate section's length from its pack and its dampers, on the rule's worked values (hand
// calculations in each case: the pack's half diagonal R(S × 1.41 × 0.5 / 10) × 10 + 110, its
// diagonal R(S × 1.41 / 10) × 10 + 200, R rounding halves away from zero; casing of series 1:
// corner 30, profile 40, clearance 15).
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/PlateSectionLength.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <gtest/gtest.h>

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr int kTop = 584;
constexpr int kFrontalKind = 589;

struct LengthCase
{
    const char* name;
    double side;
    int layout;
    PlateSectionLength::Damper outdoor;
    PlateSectionLength::Damper exhaust;
    int recirculation;
    double recirculationHeight;
    double length;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class PlateSectionLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(PlateSectionLengthTest, FollowsThePackItsDampersAndTheCasing)
{
    const LengthCase& c = GetParam();
    PlateSectionLength::Inputs in;
    in.side = c.side;
    in.layout = c.layout;
    in.outdoor = c.outdoor;
    in.exhaust = c.exhaust;
    in.recirculation = c.recirculation;
    in.recirculationHeight = c.recirculationHeight;
    in.corner = 30;
    in.damperFrame = 50;
    in.profileWidth = 40;
    in.clearance = 15;
    EXPECT_DOUBLE_EQ(PlateSectionLength::Of(in), c.length);
}

const PlateSectionLength::Damper kSide{true, -1, 585, 700.0};
const PlateSectionLength::Damper kOpening{false, kTop, Codes::kOpeningOnly, 1000.0};

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PlateSectionLengthTest,
    ::testing::Values(
        // 1000 × 1.41 × 0.5 / 10 = 70.5 → 71: 820 per half.
        LengthCase{"AcrossTwoHalves", 1000.0, CRecupStaticoSect::kLayoutAcross, kSide, kSide, Codes::kRecirculationFitted, 500.0, 1640.0},
        // A fitted outdoor damper on the top wall, 1000 mm high, takes its half: 1000 + 820.
        LengthCase{"AcrossTopDamperTakesItsHalf", 1000.0, CRecupStaticoSect::kLayoutAcross, {true, kTop, 585, 1000.0}, kSide,
                   Codes::kRecirculationFitted, 500.0, 1820.0},
        // An opening on the top wall does not.
        LengthCase{"AcrossTopOpeningDoesNot", 1000.0, CRecupStaticoSect::kLayoutAcross, kOpening, kSide,
                   Codes::kRecirculationFitted, 500.0, 1640.0},
        // The recirculation damper beside the pack: + corner 30 + 2 × 50 + 500 = 2270.
        LengthCase{"AcrossRecirculationBesideThePack", 1000.0, CRecupStaticoSect::kLayoutAcross, kSide, kSide,
                   Codes::kRecirculationAtStart, 500.0, 2270.0},
        // 1500 × 0.705 = 1057.5 / 10 → 106: 2 × 1170 = 2340 > 2275: + 2 (40 + 15) + 2 × 40 = 2530.
        LengthCase{"AcrossSplitCasingTakesProfiles", 1500.0, CRecupStaticoSect::kLayoutAcross, kSide, kSide,
                   Codes::kRecirculationFitted, 500.0, 2530.0},
        // 1000 × 1.41 / 10 = 141: 1610, and the recirculation damper's 400.
        LengthCase{"UprightWithItsRecirculationDamper", 1000.0, CRecupStaticoSect::kLayoutUpright, kSide, kSide,
                   Codes::kRecirculationFitted, 400.0, 2010.0},
        LengthCase{"UprightWithoutRecirculation", 1000.0, CRecupStaticoSect::kLayoutUpright, kSide, kSide,
                   Codes::kNoRecirculation, 400.0, 1610.0},
        // A frontal outdoor damper of kind 589: + 275 below 1110 mm with an exhaust damper, else 500.
        LengthCase{"UprightLowFrontalDamper", 1000.0, CRecupStaticoSect::kLayoutUpright,
                   {true, Codes::kFrontPosition, kFrontalKind, 1000.0}, kSide, Codes::kNoRecirculation, 0.0, 1885.0},
        LengthCase{"UprightTallFrontalDamper", 1000.0, CRecupStaticoSect::kLayoutUpright,
                   {true, Codes::kFrontPosition, kFrontalKind, 1200.0}, kSide, Codes::kNoRecirculation, 0.0, 2110.0},
        // 1546 × 0.141 = 217.99 → 218: 2380, which the casing builds as 2135.
        LengthCase{"Length2380IsBuiltAs2135", 1546.0, CRecupStaticoSect::kLayoutUpright, kSide, kSide,
                   Codes::kNoRecirculation, 0.0, 2135.0},
        // With the recirculation damper beside the pack it stays and is split: 2380 + 190.
        LengthCase{"Length2380BesideTheDamperIsSplit", 1546.0, CRecupStaticoSect::kLayoutUpright, kSide, kSide,
                   Codes::kRecirculationAtEnd, 0.0, 2570.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
