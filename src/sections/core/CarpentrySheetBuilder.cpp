/*
 * Turns a section's sheet-metal parts into carpentry prices, bill-of-materials rows and
 * cost-detail text. Build filters the parts, resolves each one's material and thickness, prices
 * it, collects sheets of equal material and thickness into one row, and writes the rows once all
 * parts have a price. The price is stored on the part itself, and Figures later reads it back, so
 * Build has to run before Figures for the prices to be current. Figures copies plain values out of
 * the section, and Rows formats them without needing the section again.
 */
#include "sections/core/CarpentrySheetBuilder.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"

#include <cmath>
#include <vector>

namespace {

constexpr size_t kPieces = 14;
constexpr int kAluminium = 2;


double PiecesOf(const CQuotaLamiera& part)
{
    // Entry 14 is read when the list holds at least 15 values; a shorter list counts as 0 pieces.
    // Zero pieces drops the part from Figures and, for types 2 and 3, from pricing.
    return part.Valori4.size() > kPieces ? part.Valori4[kPieces] : 0.0;
}

bool IsPricedHere(const CQuotaLamiera& part)
{
    // Types 1 and 4 are skipped before pricing, so they keep whatever Prezzo they had and add
    // nothing to the total. Types 2 and 3 need a positive area and piece count; other types are
    // priced without that test.
    if (part.TipoParte == 1 || part.TipoParte == 4)
        return false;
    if (part.TipoParte == 2 || part.TipoParte == 3)
        return part.Area > 0.0 && PiecesOf(part) > 0.0;
    return true;
}

} // namespace

QString CarpentrySheetBuilder::MaterialSuffix(int material)
{
    switch (material) {
    case 1: return QStringLiteral("ZN");
    case 2: return QStringLiteral("AL");
    // Codes 3 and 4 share a suffix, as do 5 and 6, but rows are merged by code. Materials 3 and 4
    // at the same thickness therefore give two rows with the same text.
    case 3: case 4: return QStringLiteral("IX");
    case 5: case 6: return QStringLiteral("PR");
    case 8: return QStringLiteral("MA");
    case 10: return QStringLiteral("PL");
    default: return QString();
    }
}

QString CarpentrySheetBuilder::MaterialRowText(int material, double thickness)
{
    // The small addend keeps a product that lands a hair under a whole number from losing a tenth.
    // The rest is cut, not rounded: 1.5 mm gives 15 and 1.25 mm gives 12.
    const int tenths = static_cast<int>(std::trunc(thickness * 10.0 + 1e-9));
    // The byte array from toLatin1 is a temporary that lives until the end of this statement, so
    // its pointer must not be kept in a variable beyond it.
    return QString::asprintf("CARPENTERIA LAM %s    %2d/10", MaterialSuffix(material).toLatin1().constData(), tenths);
}

double CarpentrySheetBuilder::Density(int material)
{
    if (material == kAluminium)
        return 2.7;
    if (material == 8)
        return 8.53;
    return 7.85;
}

Currency CarpentrySheetBuilder::Build(CBaseSect& section, int defaultMaterial)
{
    if (!section.GetUnit()) {
        section.NotePriceProblem(QStringLiteral("the section belongs to no unit"));
        return Currency::Invalid();
    }
    // The stored total is reset before pricing, so an early return on a part that cannot be priced
    // does not leave the previous run's total on the section. Parts priced before that point keep
    // their new Prezzo, but no row has been written yet.
    section.m_curCarpentryTotal = Currency();
    Currency total;
    std::vector<CarpentryRow> rows;
    for (CQuotaLamiera& part : section.m_aSheetMetalParts) {
        if (!IsPricedHere(part))
            continue;
        const auto row = PricePart(section, part, defaultMaterial);
        if (!row)
            return Currency::Invalid();
        Merge(rows, *row, part.TipoParte == 3);
        total += row->price;
    }
    bool valid = true;
    // WriteRow stands on the left of the && so that it runs for each row even after one has
    // failed. Swapping the operands would leave the later rows out of the bill of materials.
    for (const CarpentryRow& row : rows)
        valid = WriteRow(section, row) && valid;
    section.m_curCarpentryTotal = total;
    return valid ? total : Currency::Invalid();
}

std::optional<int> CarpentrySheetBuilder::PartMaterial(const CBaseSect& section, const CQuotaLamiera& part,
                                                       int defaultMaterial)
{
    const auto value = section.EvaluateFormula(part.MaterialeTesto);
    if (!value)
        return std::nullopt;
    // The formula result is cut toward zero before the codes are compared, so 2.9 is material 2.
    // With a result of -1, a defaultMaterial of 2 gives 2, while a defaultMaterial of -1 falls
    // through to the unit's own default.
    const int material = static_cast<int>(*value);
    if (material == -1)
        return defaultMaterial == -1 ? section.m_unitValues.defaultMaterial : defaultMaterial;
    if (material == -2)
        return section.m_unitValues.secondMaterial;
    return material;
}

double CarpentrySheetBuilder::PartThickness(const CQuotaLamiera& part, int material)
{
    // Aluminium is taken as 2.0 mm whatever the part says. For other materials a stored -1.0 means
    // unset and becomes 1.5 mm.
    return material == kAluminium ? 2.0 : (part.Spessore == -1.0 ? 1.5 : part.Spessore);
}

SheetMetalFigures CarpentrySheetBuilder::Figures(const CBaseSect& section)
{
    SheetMetalFigures figures;
    figures.entries.reserve(section.m_aSheetMetalParts.size() + section.SheetMetalTimes().size());
    for (const CQuotaLamiera& part : section.m_aSheetMetalParts) {
        const double pieces = PiecesOf(part);
        if (pieces <= 0.0)
            continue;
        SheetMetalFigures::Part row;
        row.name = part.Nome;
        row.dim1 = part.Dim1;
        row.dim2 = part.Dim2;
        row.article = part.Articolo;
        row.price = part.Prezzo;
        row.pieces = pieces;
        row.priceCode = part.CodicePrezzo;
        row.weight = part.Peso;
        // An article has no sheet data, so material, thickness, area and the price split keep
        // their defaults; PartRow does not read them for an article.
        if (!part.Articolo) {
            row.material = PartMaterial(section, part, -1).value_or(0);
            row.thickness = PartThickness(part, row.material);
            row.area = part.Area;
            row.scrap = part.Sfrido;
            // This must follow the same rule as PricePart, where a multiplier of zero or less
            // counts as 1. Otherwise the split of the price into sheet share and own share would
            // no longer match the stored price.
            row.multiplier = part.Moltiplicatore <= 0.0 ? 1.0 : part.Moltiplicatore;
            row.own = DoubleToCurrency(row.multiplier * part.PrezzoUnitario);
        }
        figures.entries.emplace_back(std::move(row));
    }
    for (const tempi& time : section.SheetMetalTimes())
        figures.entries.emplace_back(SheetMetalFigures::Time{time.IDCC, time.Minuti});
    return figures;
}

std::vector<SheetMetalRow> CarpentrySheetBuilder::Rows(const SheetMetalFigures& figures)
{
    std::vector<SheetMetalRow> rows;
    rows.reserve(figures.entries.size());
    for (const SheetMetalFigures::Entry& entry : figures.entries) {
        if (const auto* part = std::get_if<SheetMetalFigures::Part>(&entry))
            rows.push_back(PartRow(*part));
        else if (const auto* time = std::get_if<SheetMetalFigures::Time>(&entry))
            rows.push_back({QStringLiteral("CC %1").arg(time->costCentre), QStringLiteral("%1 min").arg(time->minutes, 0, 'f', 2)});
        else
            rows.push_back({g_PrintLanguage.GetText(std::get<SheetMetalFigures::Heading>(entry).textId), QString()});
    }
    return rows;
}

SheetMetalRow CarpentrySheetBuilder::PartRow(const SheetMetalFigures::Part& part)
{
    SheetMetalRow row;
    row.label = QStringLiteral("%1 %2x%3 mm").arg(part.name).arg(part.dim1, 0, 'f', 0).arg(part.dim2, 0, 'f', 0);
    if (part.article) {
        row.value = QStringLiteral("€ %1 - Qty %2 PRICECOD:%3 %4 kg")
                        .arg(FormatCurrency(part.price))
                        .arg(part.pieces, 0, 'f', 2)
                        .arg(part.priceCode)
                        .arg(part.weight, 0, 'f', 2);
        return row;
    }
    // The price is shown as sheet share plus own share. With a price of 50, a multiplier of 2 and
    // a unit price of 5, own is 10 and the text ends in 40 and 10.
    row.value = QStringLiteral("N°%1 - mq %2 Mat:%3 Thick %4mm %5kg SFR.%6 molt %7(%8+%9€)")
                    .arg(part.pieces, 0, 'f', 2)
                    .arg(part.area, 0, 'f', 2)
                    .arg(part.material)
                    .arg(part.thickness, 0, 'f', 2)
                    .arg(part.weight, 0, 'f', 2)
                    .arg(part.scrap, 0, 'f', 2)
                    .arg(part.multiplier, 0, 'f', 2)
                    .arg(FormatCurrency(part.price - part.own), FormatCurrency(part.own));
    return row;
}

std::optional<CarpentrySheetBuilder::CarpentryRow> CarpentrySheetBuilder::PricePart(CBaseSect& section,
                                                                                    CQuotaLamiera& part,
                                                                                    int defaultMaterial)
{
    const SectionUnitValues& unit = section.m_unitValues;
    const std::optional<int> resolved = PartMaterial(section, part, defaultMaterial);
    if (!resolved) {
        section.NotePriceProblem(QStringLiteral("material formula \"%1\" of part \"%2\" has no usable value")
                                     .arg(part.MaterialeTesto, part.Nome));
        return std::nullopt;
    }
    const int material = *resolved;
    const double thickness = PartThickness(part, material);
    const double scrap = 1.0 + part.Sfrido / 100.0;
    const double multiplier = part.Moltiplicatore <= 0.0 ? 1.0 : part.Moltiplicatore;
    // Scrap enlarges the area that is charged: 2 m² with 10 percent scrap is priced as 2.2 m². The
    // argument order here is material then thickness, the reverse of sheetCode and sheetPrice. A
    // unit without this function gives the invalid price, handled just below.
    const Currency cost = unit.sheetMetalCost ? unit.sheetMetalCost(scrap * part.Area, material, thickness)
                                              : Currency::Invalid();
    if (cost.IsInvalidPrice()) {
        section.NotePriceProblem(QStringLiteral("no sheet price for material %1, %2 mm (part \"%3\")")
                                     .arg(material)
                                     .arg(thickness)
                                     .arg(part.Nome));
        return std::nullopt;
    }
    // The multiplier applies to both the sheet cost and the part's own unit price: cost 20,
    // multiplier 2 and unit price 5 give 50. A part that fails earlier never reaches this line and
    // keeps its old price.
    part.Prezzo = MultiplyCurrency(cost, multiplier) + DoubleToCurrency(multiplier * part.PrezzoUnitario);

    CarpentryRow row;
    row.price = part.Prezzo;
    row.um = part.UM;
    row.thickness = thickness;
    row.material = material;
    row.textId = part.IDTesto;
    row.subgroup = part.Num5;
    if (part.TipoParte == 3) {
        row.component = part.CodicePrezzo;
        row.quantity = PiecesOf(part);
    } else {
        row.quantity = scrap * part.Peso;
    }
    return row;
}

void CarpentrySheetBuilder::Merge(std::vector<CarpentryRow>& rows, const CarpentryRow& row, bool ownRow)
{
    if (!ownRow) {
        for (CarpentryRow& existing : rows) {
            // An empty component marks a sheet row, which keeps sheets out of component rows.
            // Thickness is compared exactly, and the merged row keeps the unit, text and subgroup
            // of its first part. Two sheets of 12 and 8 kg become one row of 20 kg.
            if (existing.component.isEmpty() && existing.thickness == row.thickness && existing.material == row.material) {
                existing.quantity += row.quantity;
                existing.price += row.price;
                return;
            }
        }
    }
    rows.push_back(row);
}

bool CarpentrySheetBuilder::WriteRow(CBaseSect& section, const CarpentryRow& row)
{
    const SectionUnitValues& unit = section.m_unitValues;
    section.AddBomRow(QString(), row.price, QString(), QString(), 1, row.subgroup);
    // The reference points at the row just appended, so nothing may add another row while it is in
    // use.
    elemdistbase& bom = section.m_aBomRows.back();
    bom.TestoAgg = QStringLiteral("LAMDB");
    if (row.component.isEmpty()) {
        bom.Descr = MaterialRowText(row.material, row.thickness);
        bom.CodArt = unit.sheetCode ? unit.sheetCode(row.thickness, row.material) : QString();
        bom.Prezzo = unit.sheetPrice ? unit.sheetPrice(row.thickness, row.material) : Currency::Invalid();
        // Rounding happens here, after merging, so the rounding errors of single parts do not add
        // up.
        bom.Qta = section.BomQuantity(RoundTo(3, row.quantity));
        bom.UM = row.um;
        return true;
    }
    const double whole = std::trunc(row.quantity);
    bom.Descr = bom.CodArt = row.component;
    bom.Qta = section.BomQuantity(row.quantity);
    bom.UM = QStringLiteral("N");
    if (row.textId > 0)
        bom.Descr = g_PrintLanguage.GetText(row.textId);
    if (whole < 1.0) {
        bom.Prezzo = Currency::Invalid();
        section.NotePriceProblem(QStringLiteral("component part \"%1\" has %2 pieces, no whole piece to price")
                                     .arg(row.component)
                                     .arg(row.quantity));
        return false;
    }
    // The row price covers all pieces, while the bill wants the price of one: 60 for 3 pieces
    // gives 20. The test above has already ruled out a division by zero.
    bom.Prezzo = MultiplyCurrency(row.price, 1.0 / whole);
    return true;
}
