#include "exchange/JobOrderUnits.h"

#include "offer/COffer.h"

namespace {

// The fifth structure component is not part of an order.
constexpr size_t kComponentLeftOut = 4;

double Amount(const Currency& value) { return static_cast<double>(value.TenThousandths()) / Currency::kScale; }

} // namespace

namespace JobOrderUnits {

JobOrderUnit FromUnit(COffer& unit, const QString& orderCode, int destination)
{
    JobOrderUnit row;
    row.quantity = unit.m_row.NMACCHINE;
    row.reference = unit.m_row.Riferimento;
    row.model = unit.m_row.Sigla;
    row.price = Amount(unit.GetUnitPrice().total);
    row.orderCode = orderCode;
    row.destination = destination;
    for (const elemdistbase& line : unit.m_aBillOfMaterials)
        row.bom.push_back({line.Descr, line.Qta, line.UM, Amount(line.Prezzo), line.CodArt, QString()});
    const auto& components = unit.GetStructurePrices().StructureComponents;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i == kComponentLeftOut)
            continue;
        const infoCompStrut& c = components[i];
        row.components.push_back({c.Codice, c.Descr, QString(), QString(), Amount(c.Prezzo), c.Qta, c.Flag});
    }
    return row;
}

} // namespace JobOrderUnits
