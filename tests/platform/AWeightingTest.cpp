// The program's A-weighting table against IEC 61672-1:2013: the table of the standard at the
// nominal octave mid-bands (-26.2, -16.1, -8.6, -3.2, 0, +1.2, +1.0, -1.1 dB at 63 ... 8000 Hz)
// and the standard's closed form (its equations E.1 and E.6 with f1 = 20.6, f2 = 107.7,
// f3 = 737.9, f4 = 12194 Hz and A1000 = -2.000 dB) at the exact base-ten mid-band frequencies
// 1000 x 10^(3k/10) Hz, rounded to 0.1 dB as the standard's table is.
#include "platform/AWeighting.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double ClosedFormA(double f)
{
    const double f1 = 20.6, f2 = 107.7, f3 = 737.9, f4 = 12194.0;
    const double f2sq = f * f;
    const double ra = f4 * f4 * f2sq * f2sq /
                      ((f2sq + f1 * f1) * std::sqrt((f2sq + f2 * f2) * (f2sq + f3 * f3)) * (f2sq + f4 * f4));
    return 20.0 * std::log10(ra) + 2.0;
}

} // namespace

TEST(AWeighting, IsTheStandardsOctaveTable)
{
    constexpr double kTable[] = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};
    for (size_t i = 0; i < AWeighting::kOctaveBands.size(); ++i) {
        EXPECT_DOUBLE_EQ(AWeighting::kOctaveBands[i], kTable[i]) << i;
        const double f = 1000.0 * std::pow(10.0, 0.3 * (static_cast<double>(i) - 4.0));
        EXPECT_NEAR(AWeighting::kOctaveBands[i], std::round(ClosedFormA(f) * 10.0) / 10.0, 1e-9) << f << " Hz";
    }
}
