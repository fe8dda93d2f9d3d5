#include "pricing/UnitPartPrices.h"

#include "data/CDatabases.h"
#include "offer/COffer.h"

namespace {

constexpr int kFirstDamperMaterial = 1;
constexpr int kLastDamperMaterial = 5;
constexpr double kSeparatorSection = 2.0;   // SEZ of the separators of sections not behind a coil

} // namespace

UnitPartPrices::UnitPartPrices(const COffer& unit) : m_unit(unit), m_grids(CDatabases::App(), unit.m_row) {}

// The unit row keeps the damper material in its column PrintScaledPrn; outside 1 to 5 it reads 1.
int UnitPartPrices::GetDamperMaterial() const
{
    const int material = m_unit.m_row.PrintScaledPrn.value_or(kFirstDamperMaterial);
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

Currency UnitPartPrices::GetSeparatorPrice(int listCode, int folds, QString& text, QString& reason) const
{
    const Currency price = m_grids.CalcSeparatorPrice(listCode, folds, text, nullptr, -kSeparatorSection, -1.0);
    reason = m_grids.LastError();
    return price;
}
