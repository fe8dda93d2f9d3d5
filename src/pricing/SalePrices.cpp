#include "pricing/SalePrices.h"

#include "platform/NumberUtil.h"

SalePrices SalePrices::Of(const UnitPrice& price, const std::vector<przextra>& extras)
{
    SalePrices sale;
    if (!price.IsValid())
        return sale;
    // The unit price over what its discounts and currency started from.
    const double before = CurrencyToDouble(price.listPrice + price.extras);
    const double factor = before > 0.0 ? CurrencyToDouble(price.total) / before : 0.0;
    Currency rest = price.total;
    for (const UnitPrice::Line& line : price.sections) {
        const Currency amount = MultiplyCurrency(line.price, price.multiplier * factor);
        sale.m_sections.push_back(amount);
        rest = rest - amount;
    }
    for (const przextra& extra : extras) {
        const Currency amount = MultiplyCurrency(extra.Prezzo, factor);
        sale.m_extras.push_back(amount);
        rest = rest - amount;
    }
    sale.m_casing = rest;
    sale.m_total = price.total;
    return sale;
}

Currency SalePrices::Section(size_t index) const
{
    return index < m_sections.size() ? m_sections[index] : Currency::Invalid();
}

Currency SalePrices::Extra(size_t index) const
{
    return index < m_extras.size() ? m_extras[index] : Currency::Invalid();
}
