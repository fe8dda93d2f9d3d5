#include "sections/core/SectionPriceCalculator.h"

#include "data/CCatalogue.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"

namespace {

Currency AmountOf(const priceInfo& item)
{
    return item.Qta == 1.0 ? item.Prezzo : MultiplyCurrency(item.Prezzo, item.Qta);
}

// Adds the items of one list; false at the first item without a valid price.
bool AddItems(CBaseSect& section, const std::vector<priceInfo>& items, bool writeRowPrice, Currency& total)
{
    std::vector<elemdistbase>& bom = section.BomRows();
    for (size_t i = 0; i < items.size(); ++i) {
        const priceInfo& item = items[i];
        if (item.Prezzo.IsInvalidPrice()) {
            section.NotePriceProblem(QStringLiteral("item %1 (article \"%2\") has no valid price").arg(i + 1).arg(item.CodArt));
            return false;
        }
        total += AmountOf(item);
        if (item.RigaDistinta >= 0 && static_cast<size_t>(item.RigaDistinta) < bom.size()) {
            elemdistbase& row = bom[static_cast<size_t>(item.RigaDistinta)];
            row.Qta = section.BomQuantity(item.Qta);
            if (writeRowPrice)
                row.Prezzo = item.Prezzo;
        }
    }
    return true;
}

} // namespace

Currency SectionPriceCalculator::Price(CBaseSect& section)
{
    const CCatalogue& catalogue = CCatalogue::Instance();
    if (!catalogue.HasLabourPrice() || catalogue.LabourPrice() <= Currency()) {
        section.NotePriceProblem(QStringLiteral("the price list has no labour price \"MDP\": prices cannot be computed"));
        return Currency::Invalid();
    }
    section.BuildAccessoryPriceItems();
    section.BuildPriceItems();
    Currency total;
    if (!AddItems(section, section.PriceItems().Items(), true, total) ||
        !AddItems(section, section.ExtraPriceItems(), false, total))
        return Currency::Invalid();
    const auto labourHours = section.GetArticlePrice(false);
    if (!labourHours)
        return Currency::Invalid();
    total += MultiplyCurrency(catalogue.LabourPrice(), *labourHours);
    if (!section.GetPriceError().isEmpty())
        return Currency::Invalid();
    return total;
}
