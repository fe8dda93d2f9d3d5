#include "platform/NumberUtil.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// Integer part of a value toward zero, in 64 bits so that large amounts keep their digits.
qint64 Trunc64(double v) { return static_cast<qint64>(std::trunc(v)); }

// Whether value × 10^i is a whole number, decided exactly: 10^i = 2^i · 5^i and 5^i is odd,
// so it is whole exactly when value × 2^i is, and scaling by a power of two is exact.
bool IsWholeAfterScale(double value, int i)
{
    const double scaled = std::ldexp(value, i);
    return scaled == std::trunc(scaled);
}

QString GroupThousands(const QString& digits, QChar separator)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0)
            out += separator;
        out += digits[k];
    }
    return out;
}

// RoundTo without the decimal text, where the scaled value lies clearly away from a half: the
// nearest whole number of the scaled value is then the digits the text would give. Empty near
// a half (where only the exact decimal text decides) and out of range.
std::optional<double> RoundAwayFromHalf(int decimals, double a)
{
    constexpr int kMaxDecimals = 15;
    constexpr double kMaxScaled = 1.0e15;
    if (decimals < 0 || decimals > kMaxDecimals || !std::isfinite(a))
        return std::nullopt;
    const double scale = std::pow(10.0, decimals);
    const double scaled = a * scale;
    if (scaled >= kMaxScaled)
        return std::nullopt;
    // The product is within half an ulp of the exact one; a margin of many ulps keeps the
    // rounding direction certain.
    const double margin = 64.0 * std::numeric_limits<double>::epsilon() * std::max(1.0, scaled);
    if (std::fabs(scaled - std::floor(scaled) - 0.5) <= margin)
        return std::nullopt;
    const auto digits = static_cast<qint64>(std::floor(scaled + 0.5));
    const auto unit = static_cast<qint64>(scale);
    return static_cast<double>(digits / unit) + static_cast<double>(digits % unit) / scale;
}

// `a` (not negative) rounded to `decimals` when a × 10^decimals lies exactly on a half, the half
// going up; empty otherwise. The test is exact: a × 10^n = k + 1/2 exactly when 2a × 2^n is an
// odd whole number (10^n = 2^n · 5^n with 5^n odd), and scaling by powers of two is exact.
std::optional<double> RoundExactHalfUp(int decimals, double a)
{
    constexpr int kMaxDecimals = 15;
    constexpr double kMaxScaled = 1.0e15;
    if (decimals < 0 || decimals > kMaxDecimals || !std::isfinite(a) || a * std::pow(10.0, decimals) >= kMaxScaled)
        return std::nullopt;
    const double twice = std::ldexp(a, decimals + 1);   // 2a × 2^n
    if (twice != std::trunc(twice) || std::fmod(twice, 2.0) != 1.0)
        return std::nullopt;
    qint64 fives = 1;
    for (int i = 0; i < decimals; ++i)
        fives *= 5;
    // 2a × 10^n = twice × 5^n = 2k + 1; the result is (k + 1) / 10^n.
    const qint64 digits = (static_cast<qint64>(twice) * fives + 1) / 2;
    const double scale = std::pow(10.0, decimals);
    const auto unit = static_cast<qint64>(scale);
    return static_cast<double>(digits / unit) + static_cast<double>(digits % unit) / scale;
}

} // namespace

double RoundTo(int decimals, double value)
{
    const double sign = value < 0 ? -1.0 : 1.0;
    const double a = std::fabs(value);
    if (const std::optional<double> quick = RoundAwayFromHalf(decimals, a))
        return sign < 0 ? -*quick : *quick;
    // An exact half goes away from zero (the decimal text would take it to the even digit).
    if (const std::optional<double> half = RoundExactHalfUp(decimals, a))
        return sign < 0 ? -*half : *half;
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, a);
    const char* dot = std::strchr(text, '.');
    double whole = 0.0;
    double fraction = 0.0;
    double scale = 1.0;
    if (!dot) {
        whole = static_cast<double>(std::strtoll(text, nullptr, 10));
    } else {
        scale = std::pow(10.0, decimals);
        const double w = std::strtod(text, nullptr);
        const double d = std::strtod(dot + 1, nullptr);
        whole = static_cast<double>(Trunc64(w + 0.001 - d / scale));
        fraction = d / scale;
    }
    if (sign < 0)
        return -(whole + fraction);
    double result = whole + fraction;
    if (a * scale - (whole + fraction) * scale > 0.5)
        result += 1.0 / scale;
    return result;
}

QString FormatMinDecimals(int maxDecimals, double value)
{
    // Every whole double below 2^53 is exactly the integer it holds.
    constexpr double kExactWhole = 9007199254740992.0;
    if (value == std::trunc(value)) {
        // Whole values, the most frequent, are written as their integer: the digits "%.0f"
        // writes (a negative zero as "0"), without its cost; larger values take "%.0f".
        if (std::fabs(value) < kExactWhole)
            return QString::number(static_cast<qint64>(value));
        return QString::asprintf("%.0f", value);
    }
    int i = 1;
    while (!IsWholeAfterScale(value, i) && i < maxDecimals)
        ++i;
    return QString::asprintf("%.*f", i, value);
}

QString FormatCurrency(const Currency& amount, const QLocale& locale)
{
    const qint64 v = amount.TenThousandths();
    const bool negative = v < 0;
    // Two decimals, rounded half away from zero from the four the amount holds.
    const quint64 cents = (static_cast<quint64>(negative ? -v : v) + 50) / 100;
    const QString units = QString::number(cents / 100);
    const QString decimals = QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    const QString text = GroupThousands(units, locale.groupSeparator().front()) +
                         locale.decimalPoint().front() + decimals;
    return (negative && cents != 0) ? QLatin1Char('-') + text : text;
}

double CurrencyToDouble(const Currency& amount)
{
    return static_cast<double>(amount.TenThousandths()) / Currency::kScale;
}

Currency MultiplyCurrency(const Currency& amount, double factor)
{
    if (factor == 1.0)
        return amount;
    Currency result = DoubleToCurrency(CurrencyToDouble(amount) * factor);
    result.SetStatus(amount.GetStatus());
    return result;
}

Currency DoubleToCurrency(double value)
{
    if (value == 0.0)
        return Currency();
    const qint64 units = Trunc64(value);
    qint64 cents = Trunc64(std::fabs(value * 100.0 - static_cast<double>(units) * 100.0) + 0.001);
    if (value < 0)
        cents = -cents;
    return Currency::FromTenThousandths(units * Currency::kScale + cents * 100);
}

int StrToInt(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toInt() : 0;
}

double StrToDouble(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}
