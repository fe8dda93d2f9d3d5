#pragma once
// The prices of a section's parts that live in the unit's price grids rather than in the price
// list: dampers by the unit's damper material, price list and size; drop eliminators and the
// humidifiers' droplet separators by type and bends for the unit's size. The pricing layer
// implements it over the price database and the unit row; the unit hands it to its sections
// (ISectionUnit::GetPartPrices) while it is priced; tests implement it with small fakes.
// Borrowed by the sections; UI thread only.
#include "platform/Currency.h"

#include <QString>

struct PanelDivisionInfo;

class IPartPrices
{
public:
    virtual ~IPartPrices() = default;
    // The unit's damper material code, 1 to 5.
    virtual int GetDamperMaterial() const = 0;
    // The list price of the damper `damper` of `height` x `width` mm in price list `priceList`
    // (the grid's IDLISTINO); the invalid price, with `reason`, when the grid has no row for it.
    virtual Currency GetDamperPrice(int priceList, const PanelDivisionInfo& damper, double height, double width,
                                    QString& reason) const = 0;
    // The price of a drop eliminator of `type` (1 to 17) with `bends`, sized by the separator row
    // `separatorRow` of the unit size, its size text in `text`; the invalid price when the grid has
    // no row for it (and from a unit that prices none).
    virtual Currency GetDropEliminatorPrice(int /*type*/, int /*bends*/, int /*separatorRow*/, QString& /*text*/) const
    {
        return Currency::Invalid();
    }
};
