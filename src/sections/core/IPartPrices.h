#pragma once
// The prices of a section's parts that live in the unit's price grids rather than in the price
// list: dampers by the unit's damper material, price list and size. The pricing layer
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
    // The price of a droplet separator across a section of material list `listCode` with `folds`
    // folds, its size written into `text`; the invalid price, with `reason`, when the grid has no
    // row for it (or the implementation prices no separators).
    virtual Currency GetSeparatorPrice(int listCode, int folds, QString& text, QString& reason) const
    {
        Q_UNUSED(listCode);
        Q_UNUSED(folds);
        Q_UNUSED(text);
        reason = QStringLiteral("no separator prices are available");
        return Currency::Invalid();
    }
};
