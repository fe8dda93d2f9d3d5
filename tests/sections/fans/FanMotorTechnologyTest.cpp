// The motor technology of a chosen plug fan, read from the maker's designation and article code
// as the makers name their motors: EC motors, permanent-magnet motors and the AMblue IE3 motor.
#include "sections/fans/FanMotorTechnology.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs the four fan fields that the reading depends on with the flags expected from
// them. The test body copies the fields into an otherwise default FanCandidate, so a rule that
// needs another field must add it here and there.
struct TechnologyCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only letters, digits or underscores.
    const char* name;
    FanMaker maker;
    const char* designation;
    const char* article;
    // Can overrule the codes: "PFP 0450" is EC when direct driven, but has no technology flag when
    // belt driven.
    bool beltDriven;
    // At most one of the first three is true in a row.
    bool ec, permanentMagnet, amBlue, controlsSpeed;
};

class FanMotorTechnologyTest : public ::testing::TestWithParam<TechnologyCase>
{
};

TEST_P(FanMotorTechnologyTest, ReadsTheMotorFromTheMakersCodes)
{
    const TechnologyCase& c = GetParam();
    FanCandidate fan;
    fan.maker = c.maker;
    fan.designation = QString::fromLatin1(c.designation);
    fan.article = QString::fromLatin1(c.article);
    fan.beltDriven = c.beltDriven;
    const FanMotorTechnology t = FanMotorTechnology::Of(fan);
    EXPECT_EQ(t.ec, c.ec);
    EXPECT_EQ(t.permanentMagnet, c.permanentMagnet);
    EXPECT_EQ(t.amBlue, c.amBlue);
    // The maker is passed because the flags alone don't settle it: with all three false, the
    // housed Gebhardt fan expects false and the housed ebm-papst fan true.
    EXPECT_EQ(t.ControlsSpeed(c.maker), c.controlsSpeed);
}

// Neighbouring rows change one input to isolate a rule: ER45C with article 116100 is plain, and
// only the article's suffix makes it EC, permanent-magnet or AMblue.
INSTANTIATE_TEST_SUITE_P(
    Makers, FanMotorTechnologyTest,
    ::testing::Values(
        TechnologyCase{"GebhardtIe3", FanMaker::Gebhardt, "RLM E0-0450-6", "", false, false, false, false, false},
        TechnologyCase{"GebhardtEc", FanMaker::Gebhardt, "PFP 0450", "", false, true, false, false, true},
        TechnologyCase{"GebhardtBi", FanMaker::Gebhardt, "RLM E0-BI-M 0450", "", false, false, true, false, true},
        // "-BI-" only counts after the start of the designation.
        TechnologyCase{"GebhardtBiAtStart", FanMaker::Gebhardt, "-BI-0450", "", false, false, false, false, false},
        TechnologyCase{"GebhardtRdp", FanMaker::Gebhardt, "RDP E2-0450", "", false, false, true, false, true},
        TechnologyCase{"GebhardtHoused", FanMaker::Gebhardt, "PFP 0450", "", true, false, false, false, false},
        TechnologyCase{"ZiehlAbeggEcType", FanMaker::ZiehlAbegg, "ER45C-GR", "116100", false, true, false, false, true},
        TechnologyCase{"ZiehlAbeggEcArticle", FanMaker::ZiehlAbegg, "ER45C", "116100/H01", false, true, false, false, true},
        TechnologyCase{"ZiehlAbeggPmBlue", FanMaker::ZiehlAbegg, "ER45C", "116100/2P61", false, false, true, false, true},
        TechnologyCase{"ZiehlAbeggAmBlue", FanMaker::ZiehlAbegg, "ER45C", "116100/0A41", false, false, false, true, false},
        TechnologyCase{"ZiehlAbeggAc", FanMaker::ZiehlAbegg, "ER45C", "116100", false, false, false, false, false},
        TechnologyCase{"EbmPapstPlug", FanMaker::EbmPapst, "K3G450", "", false, true, false, false, true},
        // An ebm-papst fan always drives its own speed.
        TechnologyCase{"EbmPapstHoused", FanMaker::EbmPapst, "K3G450", "", true, false, false, false, true}),
    [](const ::testing::TestParamInfo<TechnologyCase>& info) { return std::string(info.param.name); });

} // namespace
