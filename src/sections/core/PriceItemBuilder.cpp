#include "sections/core/PriceItemBuilder.h"

#include "data/CCatalogue.h"
#include "sections/core/CBaseSect.h"

#include <algorithm>
#include <cmath>

void PriceItemBuilder::Price(CBaseSect& section, const QStringList& codes, std::vector<priceInfo>& items)
{
    const size_t count = std::min(static_cast<size_t>(codes.size()), items.size());
    for (size_t i = 0; i < count; ++i) {
        const QString& code = codes[static_cast<qsizetype>(i)];
        priceInfo& item = items[i];
        if (code == QLatin1String("-1")) {
            item.Prezzo = Currency();
            item.Qta = 0.0;
            item.RigaDistinta = -1;
            item.TipoDistinta = -1;
            continue;
        }
        const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(code);
        if (!row) {
            item.Prezzo = Currency::Invalid();
            item.CodArt.clear();
            section.NotePriceProblem(QStringLiteral("price code \"%1\" is not in the price list").arg(code));
            continue;
        }
        item.Prezzo = row->PREZZO;
        item.Valore1 = row->PESO;
        item.Valore2 = row->VAL1;
        item.Valore3 = row->VAL2;
        item.CodArt = row->CODARTICOLO;
        if (row->TIPODISTINTA < 1) {
            item.RigaDistinta = -1;
            item.TipoDistinta = -1;
            continue;
        }
        section.AddCodedBomRow(static_cast<int>(row->TIPODISTINTA), item.Prezzo, row->CODARTICOLO, code,
                               static_cast<int>(std::trunc(item.Qta)), static_cast<int>(row->IDSOTTOGRUPPO));
        section.BomRows().back().TestoAgg = row->TESTOEXTRA;
        item.RigaDistinta = static_cast<short>(section.BomRows().size() - 1);
        item.TipoDistinta = static_cast<int>(row->TIPODISTINTA);
    }
}
