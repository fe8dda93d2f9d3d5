#pragma once
// What the customer reads of a unit's price: each section at its cost times the unit's price
// multiplier and the factor by which the discounts and the offer's currency turn the list price
// and the extra price lines into the unit price; each extra price line by the same factor; and
// the casing with its assembly (frame, panels, base frame, roof and pallet, packing, the labour
// and the rounding of the list price), which takes what the sections and the extra lines leave
// of the unit price. So the printed lines add up to the unit price and no cost shows.
// A plain value made from the unit's last costing; any thread.
#include "offer/UnitPrice.h"
#include "offer/przextra.h"

#include <vector>

class SalePrices
{
public:
    // Nothing for a price that is not valid.
    static SalePrices Of(const UnitPrice& price, const std::vector<przextra>& extras);

    bool IsValid() const { return !m_total.IsInvalidPrice(); }
    // The section at `index` in unit order, the extra line at `index`; invalid when none.
    Currency Section(size_t index) const;
    Currency Extra(size_t index) const;
    const Currency& Casing() const { return m_casing; }
    const Currency& Total() const { return m_total; }

private:
    std::vector<Currency> m_sections;
    std::vector<Currency> m_extras;
    Currency m_casing = Currency::Invalid();
    Currency m_total = Currency::Invalid();
};
