#include "sections/misc/CGiunzioneSect.h"

#include "data/CPrezzi.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

namespace {

constexpr int kPriceColumn = 4;     // [PREZZI PLENUM]: the junction's price
constexpr double kSerie2Length = 72.0;
constexpr double kSerie4Length = 80.0;

} // namespace

CGiunzioneSect::CGiunzioneSect(ISectionUnit* unit) : CBaseSectGrid(unit, kJunction)
{
    ApplyKind(kJunction);
}

double CGiunzioneSect::LengthOfSerie(int serie)
{
    switch (serie) {
    case 2:
        return kSerie2Length;
    case 4:
        return kSerie4Length;
    default:
        return 2.0 * SeriesConstants::PanelProfileWidth(serie);
    }
}

double CGiunzioneSect::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (m_pUnit && m_pUnit->IsProductionMode())
        return m_dProdLength;
    if (!m_pUnitGeometry)
        return CBaseSect::GetLength();
    m_dLength = LengthOfSerie(m_pUnitGeometry->GetSerie());
    return m_dLength;
}

void CGiunzioneSect::BuildPriceItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.clear();
    const int machine = m_pUnit ? m_pUnit->GetMachineId() : -1;
    CPrezzi prices;
    if (!prices.Open(QStringLiteral("SELECT * FROM [PREZZI PLENUM] WHERE IDMACCHINA = ?"), CPrezzi::Prices, {machine})) {
        items.emplace_back(Currency::Invalid());
        NotePriceProblem(QStringLiteral("the price table [PREZZI PLENUM] has no junction for machine size %1").arg(machine));
        return;
    }
    priceInfo item(prices.GetCurrency(kPriceColumn));
    item.Qta = 1.0;
    items.push_back(item);
}
