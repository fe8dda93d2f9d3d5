#include "pricing/UnitCosting.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "pricing/UnitPartPrices.h"

namespace {
constexpr int kTextSectionNotValid = 168011;   // "section not valid"
constexpr int kTextStructureNotPriced = 168012;
constexpr int kTextPacking = 168004;

QString SectionLabel(const CBaseSect& section)
{
    const QString position = QString::number(section.GetPosition());
    QString label;
    label.reserve(position.size() + 1 + section.GetName().size());
    label.append(position).append(QLatin1Char(' ')).append(section.GetName());
    return label;
}
} // namespace

UnitPrice UnitCosting::Calc(std::vector<elemdistbase>& bom)
{
    UnitPrice price;
    price.total = Currency();
    bom.clear();
    // The sections read their dampers' grid prices through the unit while it is priced.
    const UnitPartPrices partPrices(m_unit);
    const IPartPrices* previous = m_unit.GetPartPrices();
    m_unit.SetPartPrices(&partPrices);
    PriceSections(price, bom);
    m_unit.SetPartPrices(previous);
    PriceStructure(price);
    // No panelisation runs yet, so the weight is the sum of the section weights.
    price.weight = m_unit.GetMeasures().CalcWeight(m_unit, [] { return true; });
    if (!price.error.isEmpty())
        price.total = Currency::Invalid();
    return price;
}

void UnitCosting::PriceSections(UnitPrice& price, std::vector<elemdistbase>& bom)
{
    price.sections.reserve(static_cast<size_t>(m_unit.GetSectionCount()));
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect& section = *m_unit.GetSectionAt(i);
        UnitPrice::Line line{SectionLabel(section), Currency::Invalid()};
        if (!section.IsValid()) {
            price.sections.push_back(line);
            if (price.error.isEmpty())
                price.error = line.label + QStringLiteral(": ") + g_Language.GetText(kTextSectionNotValid);
            continue;
        }
        line.price = section.CalcPrice();
        if (line.price.IsInvalidPrice() && price.error.isEmpty())
            price.error = line.label + QStringLiteral(": ") + section.GetPriceError();
        Add(price, price.sections, line);
        for (const elemdistbase& own : section.BomRows()) {
            elemdistbase& row = bom.emplace_back(own);
            row.IDOfferRighe = m_unit.m_row.IDOfferRighe;
            row.IDSezione = section.GetKind();
        }
    }
}

void UnitCosting::PriceStructure(UnitPrice& price)
{
    const StructurePrices& structure = m_unit.GetStructurePrices();
    for (const infoCompStrut& component : structure.StructureComponents) {
        if (component.Qta <= 0.0)
            continue;
        const QString label = component.Descr.isEmpty() ? component.Codice : component.Descr;
        const Currency amount = component.Prezzo.IsInvalidPrice() ? Currency::Invalid()
                                                                  : MultiplyCurrency(component.Prezzo, component.Qta);
        if (amount.IsInvalidPrice() && price.error.isEmpty())
            price.error = label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced);
        Add(price, price.structure, {label, amount});
    }
    const UnitPrice::Line packing{g_Language.GetText(kTextPacking), structure.PackingPrice};
    if (packing.price.IsInvalidPrice() && price.error.isEmpty())
        price.error = packing.label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced);
    Add(price, price.structure, packing);
}

void UnitCosting::Add(UnitPrice& price, std::vector<UnitPrice::Line>& lines, const UnitPrice::Line& line)
{
    lines.push_back(line);
    if (!line.price.IsInvalidPrice())
        price.total += line.price;
}

bool UnitCosting::PriceUnit(COffer& unit)
{
    std::vector<elemdistbase> bom;
    UnitPrice price = UnitCosting(unit).Calc(bom);
    return unit.SetCosting(std::move(price), std::move(bom));
}
