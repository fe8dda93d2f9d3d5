// The colour the fan results grid names a candidate in: red below every ErP tier, the first
// maker's motor lines (EC blue, PMblue IE4 grey, AMblue IE3 green) over it.
#include "sections/fans/FanRowColour.h"

#include <gtest/gtest.h>

namespace {

struct ColourCase
{
    const char* name;
    const char* article;
    const char* designation;
    int erpTier;
    std::optional<QColor> colour;
};

class FanRowColourTest : public ::testing::TestWithParam<ColourCase> {};

// The last rule that applies is seen: the motor's colour takes the place of the red of a fan
// below every ErP tier.
TEST_P(FanRowColourTest, TheNameTakesTheColourOfItsMotorOrErpTier)
{
    FanSelectionRow row;
    row.fan.article = QLatin1String(GetParam().article);
    row.fan.designation = QLatin1String(GetParam().designation);
    row.powers.erpTier = GetParam().erpTier;
    EXPECT_EQ(FanRowColour::Of(row), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Rows, FanRowColourTest, ::testing::Values(
    ColourCase{"CompliantAcFanKeepsTheGridsColour", "110007/2F01", "ER31C", 2015, std::nullopt},
    ColourCase{"NoTierIsRed", "110007/2F01", "ER31C", 0, QColor(255, 0, 0)},
    ColourCase{"EcTypeIsBlue", "120001/A01", "GR31C", 2015, QColor(0, 128, 255)},
    ColourCase{"PmBlueIsGreyEvenBelowEveryTier", "130001/2P61", "ER31C", 0, QColor(128, 128, 128)},
    ColourCase{"AmBlueIsGreen", "140001/0A41", "ER31C", 2013, QColor(0, 128, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
