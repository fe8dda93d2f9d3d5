#pragma once
// The part prices of one unit's sections: dampers from the damper price grids of the price
// database (SeparatorPricing) in the unit's damper material. Made by the unit's costing for one
// price calculation and handed to the unit for that time. Borrows the unit; UI thread only.
#include "pricing/SeparatorPricing.h"
#include "sections/core/IPartPrices.h"

class COffer;

class UnitPartPrices : public IPartPrices
{
public:
    explicit UnitPartPrices(const COffer& unit);

    int GetDamperMaterial() const override;
    Currency GetDamperPrice(int priceList, const PanelDivisionInfo& damper, double height, double width,
                            QString& reason) const override;
    // Separators of sections that do not follow a coil (SEZ 2 of the catalogue's separator sizes).
    Currency GetSeparatorPrice(int listCode, int folds, QString& text, QString& reason) const override;

private:
    const COffer& m_unit;
    SeparatorPricing m_grids;
};
