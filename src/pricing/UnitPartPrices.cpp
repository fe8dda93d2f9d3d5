#include "pricing/UnitPartPrices.h"

#include "data/CDatabases.h"
#include "offer/COffer.h"
#include "pricing/AccessoryPricing.h"

namespace {

constexpr int kFirstDamperMaterial = 1;
constexpr int kLastDamperMaterial = 5;

} // namespace

UnitPartPrices::UnitPartPrices(const COffer& unit) : m_unit(unit), m_grids(CDatabases::App(), unit.Row()) {}

// The unit row keeps the damper material in its column PrintScaledPrn; outside 1 to 5 it reads 1.
int UnitPartPrices::GetDamperMaterial() const
{
    const int material = m_unit.Row().PrintScaledPrn.value_or(kFirstDamperMaterial);
    return material < kFirstDamperMaterial || material > kLastDamperMaterial ? kFirstDamperMaterial : material;
}

Currency UnitPartPrices::GetDamperPrice(int priceList, const PanelDivisionInfo& damper, double height, double width,
                                        QString& reason) const
{
    QString text;
    const Currency price = m_grids.CalcSeparatorPrice(GetDamperMaterial(), priceList, text, &damper, height, width);
    reason = m_grids.LastError();
    return price;
}

Currency UnitPartPrices::GetDropEliminatorPrice(int type, int bends, int separatorRow, QString& text) const
{
    return AccessoryPricing(CDatabases::App(), m_unit.Row()).Price(type, bends, separatorRow, text);
}
