/*
 * Checks rounding, number and money formatting, conversion between money and double, and the
 * reading of numbers at the start of a text. Most checks are tables: each row holds the input and
 * the expected result, and a parameterized test runs once per row. Rounding also gets a sweep of
 * generated values, with the C library's decimal output as the reference. Money is compared as a
 * whole count of ten-thousandths, so those checks are exact, while results of type double are
 * compared with a tolerance of a few ulps.
 */
#include "platform/NumberUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

struct RoundCase { int decimals; double value; double expected; };

// GoogleTest prints a failing row through this operator; without it the message would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const RoundCase& c) { return os << c.value << " to " << c.decimals << " decimals"; }

class RoundToTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, MatchesTheProgramsRounding)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(RoundTo(c.decimals, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, RoundToTest, ::testing::Values(
    RoundCase{2, 2.675, 2.67},      // stored just below the half
    RoundCase{2, 1.005, 1.0},       // likewise
    RoundCase{2, 2.678, 2.68},
    // Exact halves go away from zero, not to the even digit.
    RoundCase{0, 70.5, 71.0},
    RoundCase{0, 2.5, 3.0},
    RoundCase{0, -2.5, -3.0},
    RoundCase{1, 0.25, 0.3},
    RoundCase{2, 0.125, 0.13},
    RoundCase{1, -0.75, -0.8},
    RoundCase{1, -3.46, -3.5},
    RoundCase{0, 7.0, 7.0},
    RoundCase{3, 0.0, 0.0},
    // Beyond 2^31 the integer part keeps its digits (64-bit).
    RoundCase{2, 3000000000.126, 3000000000.13},
    RoundCase{0, -5000000000.4, -5000000000.0}));

// Values rounded where the decimal text leaves no doubt (printf rounds the exact binary value
// correctly): far from a half, and within a hundred to ten thousand ulps of one. Closer to a
// half the program's own rule decides (the worked values above).
TEST(RoundToSweep, RoundsAsTheDecimalTextOfTheValue)
{
    // A fixed seed gives the same engine output on every run, so a failure can be repeated. The
    // distributions may still map it to other values under another standard library.
    std::mt19937_64 random(20261228);
    // This is the exponent of ten, so sizes spread evenly from a millionth to a thousand million
    // instead of crowding at the top.
    std::uniform_real_distribution<double> magnitude(-6.0, 9.0);
    std::uniform_int_distribution<int> ulps(100, 10000);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = i % 5;
        const double scale = std::pow(10.0, decimals);
        const double base = std::pow(10.0, magnitude(random)) * (i % 2 ? -1.0 : 1.0);
        double value = base;
        // Every fourth value is moved close to a half. These have an even i, so they are all
        // positive; since 4 and 5 share no factor, they still go through all five decimal counts.
        if (i % 4 == 0) {
            // With base 12.34 and one decimal: 123.4 is floored to 123, 0.5 is added, and 123.5 /
            // 10 gives the half 12.35.
            const double half = (std::floor(base * scale) + 0.5) / scale;
            // The distance to the next double is one ulp at this size, so the offset below scales
            // with the value.
            const double step = std::nextafter(half, HUGE_VAL) - half;
            // Multiples of 8 land below the half and the other multiples of 4 above it, so both
            // rounding directions are covered.
            value = half + (i % 8 ? 1 : -1) * ulps(random) * step;
        }
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        // ASSERT ends the sweep at the first mismatch instead of reporting up to 20000 of them.
        // Reading the text back with strtod gives the double nearest to the rounded decimal.
        ASSERT_DOUBLE_EQ(RoundTo(decimals, value), std::strtod(text, nullptr)) << value << " to " << decimals;
    }
}

struct MinDecimalsCase { int maxDecimals; double value; const char* expected; };

std::ostream& operator<<(std::ostream& os, const MinDecimalsCase& c) { return os << c.value; }

class FormatMinDecimalsTest : public ::testing::TestWithParam<MinDecimalsCase> {};

TEST_P(FormatMinDecimalsTest, ShowsTheFewestExactDecimals)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatMinDecimals(c.maxDecimals, c.value).toStdString(), c.expected);
}

// A value that is exact with fewer decimals stops there, while one that never becomes exact gets
// the full maximum, as 0.15 does. The last row exceeds the 64-bit integer range, so its digits
// cannot come from a conversion to qint64.
INSTANTIATE_TEST_SUITE_P(WorkedValues, FormatMinDecimalsTest, ::testing::Values(
    MinDecimalsCase{3, 12.0, "12"},
    MinDecimalsCase{3, 0.5, "0.5"},
    MinDecimalsCase{3, 1.25, "1.25"},
    MinDecimalsCase{4, 0.15, "0.1500"},    // no exact short binary form
    MinDecimalsCase{4, -2.5, "-2.5"},
    MinDecimalsCase{4, 6000000000.0, "6000000000"},
    MinDecimalsCase{2, -7.0, "-7"},
    MinDecimalsCase{2, 0.0, "0"},
    MinDecimalsCase{2, -0.0, "0"},                                    // as "%.0f" writes it
    MinDecimalsCase{2, 9007199254740991.0, "9007199254740991"},       // 2^53 - 1
    MinDecimalsCase{2, 9007199254740992.0, "9007199254740992"},       // 2^53
    MinDecimalsCase{2, 1.0e20, "100000000000000000000"}));

struct CurrencyTextCase { qint64 tenThousandths; const char* italian; const char* english; };

std::ostream& operator<<(std::ostream& os, const CurrencyTextCase& c) { return os << c.tenThousandths << " ten-thousandths"; }

class FormatCurrencyTest : public ::testing::TestWithParam<CurrencyTextCase> {};

TEST_P(FormatCurrencyTest, GroupsThousandsWithTwoDecimals)
{
    const auto& c = GetParam();
    const Currency amount = Currency::FromTenThousandths(c.tenThousandths);
    // Both locales are named explicitly, so the expected separators do not depend on the settings
    // of the machine running the test.
    EXPECT_EQ(FormatCurrency(amount, QLocale(QLocale::Italian, QLocale::Italy)).toStdString(), c.italian);
    EXPECT_EQ(FormatCurrency(amount, QLocale(QLocale::English, QLocale::UnitedStates)).toStdString(), c.english);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, FormatCurrencyTest, ::testing::Values(
    CurrencyTextCase{12345000, "1.234,50", "1,234.50"},
    CurrencyTextCase{-12345600, "-1.234,56", "-1,234.56"},
    CurrencyTextCase{12345678900, "1.234.567,89", "1,234,567.89"},
    // Always two decimals and a leading zero (no "1.234", ".50" or "5.00"-only-sometimes).
    CurrencyTextCase{12340000, "1.234,00", "1,234.00"},
    CurrencyTextCase{50000, "5,00", "5.00"},
    CurrencyTextCase{5000, "0,50", "0.50"},
    CurrencyTextCase{0, "0,00", "0.00"},
    CurrencyTextCase{-49, "0,00", "0.00"},           // rounds to zero: no minus sign
    CurrencyTextCase{123456789012340000, "12.345.678.901.234,00", "12,345,678,901,234.00"}));

TEST(CurrencyConversion, CutsToWholeCents)
{
    // 1.2345 × 2 = 2.469 is cut, not rounded, to 2.46.
    EXPECT_EQ(MultiplyCurrency(Currency(1, 2345), 2.0).TenThousandths(), 24600);
    // A factor of exactly 1 keeps fractions of a cent.
    EXPECT_EQ(MultiplyCurrency(Currency(1, 2345), 1.0).TenThousandths(), 12345);
    // 1.239 is 123.9 cents; the fraction is dropped, leaving 123 cents or 12300 ten-thousandths.
    EXPECT_EQ(DoubleToCurrency(1.239).TenThousandths(), 12300);
    EXPECT_EQ(DoubleToCurrency(-2.5).TenThousandths(), -25000);
    // 0.29 × 100 is 28.999999999999996 in binary: the thousandth-of-a-cent tolerance keeps 29 cents.
    EXPECT_EQ(DoubleToCurrency(0.29).TenThousandths(), 2900);
    // The same tolerance is needed here: 1.15 × 100 comes out just under 115 in binary, and a
    // plain cut would lose a cent.
    EXPECT_EQ(DoubleToCurrency(1.15).TenThousandths(), 11500);
    const Currency zero = DoubleToCurrency(0.0);
    EXPECT_TRUE(zero.IsValid());
    EXPECT_EQ(zero.TenThousandths(), 0);
    // Amounts above 2^31 units keep their digits.
    EXPECT_EQ(DoubleToCurrency(3000000000.25).TenThousandths(), 30000000002500LL);
    // The constructor takes whole units and ten-thousandths, so 5600 stands for 0.56.
    EXPECT_DOUBLE_EQ(CurrencyToDouble(Currency(1234, 5600)), 1234.56);
}

TEST(CurrencyConversion, InvalidMarkIsANegativePrice)
{
    const Currency invalid = Currency::Invalid();
    // The mark is -1.0001 units, which has a fraction of a cent, so a conversion that cuts to
    // whole cents cannot produce it.
    EXPECT_EQ(invalid.TenThousandths(), -10001);
    EXPECT_TRUE(invalid.IsInvalidPrice());
    EXPECT_FALSE(Currency(0, 0).IsInvalidPrice());
    Currency notValid(5, 0);
    // The amount stays an ordinary 5 units and just the status changes, so the next checks show
    // that the status alone must survive addition and multiplication.
    notValid.SetStatus(Currency::Status::Invalid);
    EXPECT_FALSE((notValid + Currency(1, 0)).IsValid());
    EXPECT_EQ(MultiplyCurrency(notValid, 2.0).GetStatus(), Currency::Status::Invalid);
}

// One text is read both ways because the results can differ: "3e2" is 3 as an integer, which stops
// at the "e", but 300 as a double.
struct ParseCase { const char* text; int asInt; double asDouble; };

std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << '"' << c.text << '"'; }

class LeadingNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumber)
{
    const auto& c = GetParam();
    EXPECT_EQ(StrToInt(QString::fromUtf8(c.text)), c.asInt);
    EXPECT_DOUBLE_EQ(StrToDouble(QString::fromUtf8(c.text)), c.asDouble);
}

// Leading blanks and a sign are accepted, and reading stops at the first character that does not
// fit. A comma is such a character, so "1,5" gives 1 even as a double. Text without a leading
// number gives 0, the same result as a real zero.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest, ::testing::Values(
    ParseCase{"  42abc", 42, 42.0},
    ParseCase{"-7.5 mm", -7, -7.5},
    ParseCase{"+3e2x", 3, 300.0},
    ParseCase{".25", 0, 0.25},
    ParseCase{"abc", 0, 0.0},
    ParseCase{"", 0, 0.0},
    ParseCase{"1,5", 1, 1.0}));
