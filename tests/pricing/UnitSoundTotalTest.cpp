// The A-weighted total of an octave spectrum (IEC 61672-1 weights), checked by hand: the energy
// sum of the weighted bands, and the rule that totals of 10 dB(A) or less are stored as 0.
#include "pricing/UnitSoundLevels.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(SoundTotalA, OnlyTheThousandHertzBand)
{
    // 80 dB at 1 kHz (weight 0) and nothing audible elsewhere: 80.0 dB(A).
    EXPECT_NEAR(UnitSoundLevels::TotalA({-100, -100, -100, -100, 80, -100, -100, -100}), 80.0, 1e-6);
}

TEST(SoundTotalA, FlatSpectrum)
{
    // 70 dB in every band: 70 + 10 lg(sum of 10^(A/10)) with A = -26.2 ... -1.1 dB:
    // 0.0024 + 0.0245 + 0.1380 + 0.4786 + 1 + 1.3183 + 1.2589 + 0.7762 = 4.9969 -> 76.99 dB(A).
    EXPECT_NEAR(UnitSoundLevels::TotalA({70, 70, 70, 70, 70, 70, 70, 70}), 76.99, 0.01);
}

TEST(SoundTotalA, QuietSpectraCountAsZero)
{
    // All bands 0 dB: 10 lg 4.997 = 6.99 dB(A), below 10: stored as 0.
    EXPECT_EQ(UnitSoundLevels::TotalA({0, 0, 0, 0, 0, 0, 0, 0}), 0.0);
    EXPECT_GT(UnitSoundLevels::TotalA({0, 0, 0, 0, 11, 0, 0, 0}), 10.0);
}

} // namespace
