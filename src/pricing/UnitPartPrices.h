#pragma once
// The part prices of one unit's sections: dampers from the damper price grids of the price
// database (SeparatorPricing) in the unit's damper material, drop eliminators from the separator
// grids (AccessoryPricing). Made by the unit's costing for one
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
    // Drop eliminators of the coils and droplet separators of the humidifiers, by casing-item type.
    Currency GetDropEliminatorPrice(int type, int bends, int separatorRow, QString& text) const override;

private:
    const COffer& m_unit;
    SeparatorPricing m_grids;
};
