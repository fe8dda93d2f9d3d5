#include "pricing/ListPriceRules.h"

#include "platform/NumberUtil.h"

#include <cmath>

namespace {
constexpr qint64 kTen = 10 * Currency::kScale;
// Fractions of a unit from 0.05 go up: the program adds 0.45 before rounding to units.
constexpr qint64 kRoundUpFrom = Currency::kScale / 20;
constexpr double kMinutesPerHour = 60.0;
constexpr double kPercent = 100.0;
} // namespace

double ListPriceRules::CasingHours(double structureMinutes, double extraMinutes, bool drainedFloors,
                                   double drainedFloorPercent)
{
    double hours = RoundTo(2, extraMinutes / kMinutesPerHour) + RoundTo(2, structureMinutes / kMinutesPerHour);
    if (drainedFloors && drainedFloorPercent > 0.0)
        hours += hours * drainedFloorPercent / kPercent;
    return RoundTo(2, hours);
}

Currency ListPriceRules::RoundUpToTens(const Currency& amount)
{
    const qint64 value = amount.TenThousandths();
    const qint64 tens = value >= 0 ? value / kTen : -((-value + kTen - 1) / kTen);
    return Currency::FromTenThousandths((tens + 1) * kTen);
}

bool ListPriceRules::IsValidDiscount(double percent)
{
    return std::isfinite(percent) && percent >= 0.0 && percent < kPercent;
}

QString ListPriceRules::DiscountError(double percent)
{
    if (IsValidDiscount(percent))
        return {};
    return QStringLiteral("the discount %1 % is outside 0 to 99.99 %").arg(percent);
}

Currency ListPriceRules::Discounted(const Currency& amount, double d1, double d2, double d3)
{
    Currency result = amount;
    for (double d : {d1, d2, d3})
        result = MultiplyCurrency(result, 1.0 - d / kPercent);
    const qint64 value = result.TenThousandths();
    return WholeUnits((value + Currency::kScale - kRoundUpFrom) / Currency::kScale);
}

Currency ListPriceRules::Converted(const Currency& net, double rate)
{
    const double tens = std::round(CurrencyToDouble(net) / rate / 10.0);
    return WholeUnits(static_cast<qint64>(tens) * 10);
}

Currency ListPriceRules::ListPriceOf(const Currency& net, double d1, double d2, double d3)
{
    double value = CurrencyToDouble(net);
    for (double d : {d3, d2, d1}) {
        if (d >= kPercent)
            return Currency();
        value /= 1.0 - d / kPercent;
    }
    return WholeUnits(static_cast<qint64>(RoundTo(0, value)));
}

Currency ListPriceRules::WholeUnits(qint64 units)
{
    return Currency::FromTenThousandths(units * Currency::kScale);
}
