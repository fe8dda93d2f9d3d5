#include "pricing/TransportPrice.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/NumberUtil.h"
#include "pricing/ListPriceRules.h"
#include "sections/core/SeriesConstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
constexpr double kMmPerMetre = 1000.0;
constexpr double kSmallLoadLimit = 25.0;    // m³
constexpr double kMiddleLoadLimit = 35.0;   // m³
constexpr double kLargeLoadLimit = 50.0;    // m³

// Load factors by the upper end of the band, m³.
constexpr std::array<std::pair<double, double>, 6> kLoadFactors{{
    {3.0, 8.0}, {5.0, 6.0}, {10.0, 4.0}, {18.0, 3.0}, {25.0, 2.5}, {50.0, 2.0}}};
constexpr double kLoadFactorAbove = 1.0;

Currency Capped(const Currency& amount, const Currency& cap) { return std::min(amount, cap); }
} // namespace

bool TransportPrice::Rates::IsEmpty() const
{
    const Currency zero;
    return perCubicMetre == zero && perCubicMetreLarge == zero && middleLoad == zero && fullLoad == zero;
}

double TransportPrice::ShippingVolume(double height, double length, double width, int serie)
{
    const double margin = 2.0 * (SeriesConstants::PanelProfileWidth(serie) + SeriesConstants::Clearance(serie));
    return height / kMmPerMetre * length / kMmPerMetre * (width + margin) / kMmPerMetre;
}

double TransportPrice::LoadFactor(double volume)
{
    for (const auto& [limit, factor] : kLoadFactors)
        if (volume < limit)
            return factor;
    return kLoadFactorAbove;
}

Currency TransportPrice::PartLoad(double volume, const Rates& rates)
{
    const double k = LoadFactor(volume);
    if (volume <= 0.0)
        return Currency();
    if (volume <= kSmallLoadLimit)
        return Capped(MultiplyCurrency(MultiplyCurrency(rates.perCubicMetre, volume), k), rates.middleLoad);
    if (volume <= kMiddleLoadLimit)
        return rates.middleLoad;
    if (volume <= kLargeLoadLimit)
        return Capped(MultiplyCurrency(MultiplyCurrency(rates.perCubicMetreLarge, volume), k), rates.fullLoad);
    return rates.fullLoad;
}

Currency TransportPrice::Calc(double volume, const Rates& rates)
{
    if (rates.IsEmpty())
        return Currency();
    Currency full;
    if (volume > kFullLoad) {
        const double loads = std::trunc(volume / kFullLoad);
        full = MultiplyCurrency(rates.fullLoad, loads);
        volume -= kFullLoad * loads;
    }
    return ListPriceRules::RoundUpToTens(PartLoad(volume, rates) + full);
}

bool TransportPrice::Lookup(CDBCmdBase& prices, const QString& region, std::optional<Rates>& rates, QString& error)
{
    rates.reset();
    if (region.trimmed().isEmpty())
        return true;
    DbQuery query;
    if (!prices.OpenQuery(query,
                          QStringLiteral("SELECT PREZZOMC, PREZZOMCGRANDE, PREZZOCARICO, PREZZOPIENO "
                                         "FROM PREZZI_TRANSPORTO WHERE DESCRIZIONE = ?"),
                          {region})) {
        error = prices.LastError();
        return false;
    }
    if (!query.IsEOF())
        rates = Rates{query.GetCurrency(1), query.GetCurrency(2), query.GetCurrency(3), query.GetCurrency(4)};
    return true;
}
