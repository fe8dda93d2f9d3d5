#include "exchange/JobOrderUnits.h"

#include "offer/COffer.h"
#include "production/PanelList.h"
#include "production/UnitProductionData.h"

namespace {

// The fifth structure component is not part of an order.
constexpr size_t kComponentLeftOut = 4;
// A panel line whose flag is set is sent as an article of its own.
constexpr int kOrderedPanel = 1;
const QLatin1String kPanelCategory("PAN");

void AppendOrderedPanels(const COffer& unit, std::vector<elemdistbase>& rows)
{
    const UnitProductionData* data = UnitProductionData::Find(unit);
    if (!data)
        return;
    for (const PannelliDim& panel : data->panelList) {
        if (panel.flag != kOrderedPanel)
            continue;
        elemdistbase row;
        row.CodArt = panel.code;
        row.Descr = PanelList::Description(panel);
        row.Qta = panel.count;
        row.Prezzo = panel.price;
        row.CodCategoria = kPanelCategory;
        rows.push_back(row);
    }
}

} // namespace

namespace JobOrderUnits {

ord FromUnit(const COffer& unit, const QString& orderCode, int destination)
{
    ord record;
    record.Righe = unit.GetBillOfMaterials();
    AppendOrderedPanels(unit, record.Righe);
    const auto& components = unit.GetStructurePrices().StructureComponents;
    for (size_t i = 0; i < components.size(); ++i)
        if (i != kComponentLeftOut)
            record.Componenti.push_back(components[i]);
    record.IDOfferRighe = unit.Row().IDOfferRighe;
    record.Qta = unit.Row().NMACCHINE;
    record.Riferimento = unit.Row().Riferimento;
    record.Serie = unit.Row().Serie;
    if (unit.Header().DataOfferta.isValid())
        record.DataOfferta = unit.Header().DataOfferta;
    record.Prezzo = unit.GetUnitPrice().total;
    record.Modello = unit.Row().Sigla;
    record.NComm = orderCode;
    record.IDTerzista = destination;
    return record;
}

} // namespace JobOrderUnits
