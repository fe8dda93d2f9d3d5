#include "pricing/CostDetailGrid.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "platform/NumberUtil.h"
#include "platform/TextUtil.h"
#include "pricing/ComponentList.h"
#include "pricing/EuroventBlock.h"
#include "pricing/EuroventClass.h"
#include "pricing/SectionSummaryRows.h"
#include "sections/core/CarpentrySheetBuilder.h"


namespace {
constexpr int kColumns = 6;
constexpr int kTextCustomer = 201003;
constexpr int kTextFlow = 201004;
constexpr int kTextReference = 201005;
constexpr int kTextDimensions = 201006;
constexpr int kTextCasingLabour = 201007;
constexpr int kTextSectionLabour = 201008;
constexpr int kTextHours = 201009;
constexpr int kTextHourlyRate = 201010;
constexpr int kTextListAndExtras = 201012;
constexpr int kTextDiscounts = 201013;
constexpr int kTextSections = 168002;
constexpr int kTextStructure = 168003;
constexpr int kTextLabour = 168039;
constexpr int kTextLabourHours = 168035;
constexpr int kTextCarpentryMinutes = 168070;
constexpr int kTextCost = 168036;
constexpr int kTextListPrice = 168033;
constexpr int kTextExtras = 168037;
constexpr int kTextNetPrice = 168032;
constexpr int kTextTotal = 168005;
constexpr int kTextTransport = 168034;
constexpr int kTextWeight = 168006;
constexpr int kTextSound = 168046;
constexpr int kTextEurovent = 168052;
constexpr int kTextEuroventDesign = 168065;
constexpr int kTextMultiplier = 168053;
constexpr int kTextSfpInt = 168054;
constexpr int kTextSfpIntLimit = 168055;
constexpr int kTextEcodesignLevel = 168056;
constexpr int kTextFirstCategory = 155250;   // the cost totals' names follow in category order
constexpr int kTextQuotationRows = 175530;   // the sections' options and bought-in parts
constexpr qint64 kCentsPerUnit = 100;
constexpr int kTextGalvanisedSheet = 207030;
constexpr int kTextAluminiumSheet = 207031;
constexpr int kTextStainlessSheet = 207032;
constexpr int kTextStainless316Sheet = 207033;
constexpr int kTextFastenerSheetPrice = 207034;   // "(V1)": the price of one sheet
constexpr int kTextTechCompartment = 207040;
constexpr int kTextTechWidth = 207041;
constexpr int kTextTechLength = 207042;
constexpr int kTextTechHours = 207043;
constexpr int kTextCasingWeights = 207044;
constexpr int kTextCasingWeight = 207045;            // "(V1)": kg
constexpr int kTextPanelWeight = 207046;
constexpr int kTextBaseFrameWeight = 207047;
constexpr int kTextUnitWeight = 207048;
constexpr int kTextStructureMinutes = 207050;
constexpr int kTextStructureMinutesParts = 207051;   // "(V1)" panels, "(V2)" base frame
constexpr int kTextComponentMinutes = 207052;
constexpr int kTextExtraMinutes = 207053;
constexpr int kTextRoof = 207060;                    // "(V1)": the roof's material
constexpr int kTextRoofWeight = 207061;
constexpr int kTextRoofMinutes = 207062;
constexpr int kTextPrePaintedSheet = 207063;
constexpr int kTextAluminium = 207064;
constexpr int kTextStainless304 = 207065;
constexpr int kTextStainless316 = 207066;
constexpr double kMinutesPerHour = 60.0;
constexpr int kTextComponentList = 207069;
constexpr int kTextNotes = 217001;
constexpr int kTextUnitNote = 217002;
constexpr int kTextCarpentry = 217003;
constexpr int kTextArea = 217004;                    // "(V1)": m²
constexpr int kTextMaterialsAndCasingLabour = 217005;
constexpr int kTextOtherSectionCosts = 217006;
constexpr int kTextSectionLabourShare = 217007;
constexpr int kTextWeightedHours = 217008;
constexpr int kTextHoursTimesFactor = 217009;        // "(V1)" hours, "(V2)" the factor
const QString kRemarkStyle = QStringLiteral("remark");

void AddRow(SheetGrid& grid, const QString& text, const QString& value)
{
    const int row = grid.RowCount();
    grid.InsertRows(row);
    grid.SetText(row, CostDetailGrid::kTextColumn, text);
    grid.SetText(row, CostDetailGrid::kValueColumn, value);
}

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

// A cost line: its label and amount, and where it has them its quantity, unit price and code.
void AddCostRow(SheetGrid& grid, const UnitPrice::Line& line)
{
    AddRow(grid, line.label, CostDetailGrid::AmountText(line.price));
    const int row = grid.RowCount() - 1;
    if (line.quantity > 0.0) {
        grid.SetText(row, CostDetailGrid::kQuantityColumn, (Number(line.quantity, 2) + QLatin1Char(' ') + line.unit).trimmed());
        if (!line.unitPrice.IsInvalidPrice())
            grid.SetText(row, CostDetailGrid::kUnitPriceColumn,
                         CostDetailGrid::AmountText(line.unitPrice) + (line.unit.isEmpty() ? QString() : QLatin1Char('/') + line.unit));
    }
    grid.SetText(row, CostDetailGrid::kCodeColumn, line.code);
}

QString Filled(int id, std::initializer_list<QString> values)
{
    QString text = g_Language.GetText(id);
    int placeholder = 1;
    for (const QString& value : values)
        ReplaceFirst(text, QStringLiteral("(V%1)").arg(placeholder++), value);
    return text;
}

// The name of a sheet material of the fixings (Viteria: 1 and 8 galvanised, 2 aluminium, 3 and
// 4 stainless steel); none for the pre-painted and other codes.
int FastenerMaterialText(int material)
{
    switch (material) {
    case 1: case 8: return kTextGalvanisedSheet;
    case 2: return kTextAluminiumSheet;
    case 3: return kTextStainlessSheet;
    case 4: return kTextStainless316Sheet;
    default: return 0;
    }
}

// The roof's material (Costruzione): 2 aluminium, 3 and 4 stainless steel, the others
// pre-painted galvanised sheet.
int RoofMaterialText(int construction)
{
    switch (construction) {
    case 2: return kTextAluminium;
    case 3: return kTextStainless304;
    case 4: return kTextStainless316;
    default: return kTextPrePaintedSheet;
    }
}

void AddFastenerSheet(SheetGrid& grid, const UnitPrice::CasingDetail& detail)
{
    if (!detail.fastenerSheet)
        return;
    const int id = FastenerMaterialText(detail.fastenerMaterial);
    AddRow(grid, id ? g_Language.GetText(id) : QString(),
           Filled(kTextFastenerSheetPrice, {CostDetailGrid::AmountText(*detail.fastenerSheet)}));
}

// Its place after the sections, its width and length, the cost of its sheet and its hours.
void AddTechCompartment(SheetGrid& grid, const UnitPrice::TechCompartmentDetail& compartment)
{
    AddRow(grid, QStringLiteral("%1 %2").arg(compartment.number).arg(g_Language.GetText(kTextTechCompartment)),
           CostDetailGrid::AmountText(compartment.cost));
    AddRow(grid, Filled(kTextTechWidth, {Number(compartment.width, 0)}), QString());
    AddRow(grid, Filled(kTextTechLength, {Number(compartment.length, 0)}), QString());
    AddRow(grid, Filled(kTextTechHours, {Number(compartment.hours, 1)}), QString());
}

// The casing's weights: without base frame and roof, its panels, its base frame, and the unit's.
void AddWeights(SheetGrid& grid, const UnitPrice& price)
{
    const UnitPrice::CasingDetail& detail = price.casingDetail;
    AddRow(grid, g_Language.GetText(kTextCasingWeights), QString());
    AddRow(grid, Filled(kTextCasingWeight, {Number(detail.casingWeight, 2)}), QString());
    AddRow(grid, Filled(kTextPanelWeight, {Number(detail.panelWeight, 2)}), QString());
    if (detail.baseFrameWeight > 0.0)
        AddRow(grid, Filled(kTextBaseFrameWeight, {Number(detail.baseFrameWeight, 2)}), QString());
    AddRow(grid, Filled(kTextUnitWeight, {Number(price.weight, 2)}), QString());
}

// The roof sheet with its pallets: its material and amount, its area, weight and minutes.
void AddRoof(SheetGrid& grid, const UnitPrice::RoofDetail& roof)
{
    AddRow(grid, Filled(kTextRoof, {g_Language.GetText(RoofMaterialText(roof.material))}), CostDetailGrid::AmountText(roof.amount));
    grid.SetText(grid.RowCount() - 1, CostDetailGrid::kQuantityColumn, QStringLiteral("%1 mq").arg(Number(roof.area, 2)));
    AddRow(grid, Filled(kTextRoofWeight, {Number(roof.weight, 2)}), QString());
    AddRow(grid, Filled(kTextRoofMinutes, {Number(roof.minutes, 2)}), QString());
}

// The casing's assembly minutes (with the panels' and the base frame's share), the further
// casing work, and what the rest of the labour is: the components' assembly.
void AddMinutes(SheetGrid& grid, const UnitPrice& price)
{
    const UnitPrice::CasingDetail& detail = price.casingDetail;
    AddRow(grid, g_Language.GetText(kTextStructureMinutes), Number(RoundTo(2, detail.structureMinutes), 2));
    grid.SetText(grid.RowCount() - 1, CostDetailGrid::kQuantityColumn,
                 Filled(kTextStructureMinutesParts, {Number(detail.panelMinutes, 2), Number(detail.baseFrameMinutes, 2)}));
    AddRow(grid, g_Language.GetText(kTextExtraMinutes), Number(detail.extraMinutes, 2));
    AddRow(grid, g_Language.GetText(kTextComponentMinutes),
           Number(price.labourHours * kMinutesPerHour - detail.structureMinutes - detail.extraMinutes, 2));
}

// The unit's note under its caption, one row per line of it, highlighted in the remark style.
void AddNote(SheetGrid& grid, const QString& note)
{
    AddRow(grid, g_Language.GetText(kTextNotes), QString());
    const QStringList lines = note.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        AddRow(grid, i == 0 ? g_Language.GetText(kTextUnitNote) : QString(), QString());
        grid.SetText(grid.RowCount() - 1, CostDetailGrid::kQuantityColumn, lines[i].trimmed());
        grid.SetRowStyle(grid.RowCount() - 1, kRemarkStyle);
    }
}

void AddHeading(SheetGrid& grid, const UnitPrice::Heading& heading)
{
    AddRow(grid, heading.sigla, g_Language.GetText(kTextCustomer).arg(heading.customer));
    AddRow(grid, g_Language.GetText(kTextFlow).arg(Number(heading.flow, 0)),
           g_Language.GetText(kTextReference).arg(heading.reference));
    AddRow(grid, g_Language.GetText(kTextDimensions).arg(Number(heading.width, 0), Number(heading.height, 1),
                                                         Number(heading.length, 1)),
           QString());
    AddNote(grid, heading.note.trimmed());
}

// The labour as the casing's and the sections' hours at the hourly rate and factor (the two
// shares add up to the labour of the price), then the cost built up from the sections' sheet
// metal, the casing's materials with its labour, the rest of the sections' costs and their
// labour (the roof and pallet stand in their own block), and the hours weighted by the factor.
void AddLabour(SheetGrid& grid, const UnitPrice& price)
{
    const Currency casing = MultiplyCurrency(price.labourRate, price.labourFactor * price.casingHours);
    const Currency sectionLabour = price.labour - casing;
    const QString hours = g_Language.GetText(kTextHours);
    const QString casingHours = hours.arg(Number(price.casingHours, 2));
    const QString sectionHours = hours.arg(Number(price.labourHours - price.casingHours, 2));
    const QString rate = g_Language.GetText(kTextHourlyRate).arg(CostDetailGrid::AmountText(price.labourRate));
    const auto addShare = [&grid](int id, const Currency& amount, const QString& quantity, const QString& unitPrice) {
        AddRow(grid, g_Language.GetText(id), CostDetailGrid::AmountText(amount));
        grid.SetText(grid.RowCount() - 1, CostDetailGrid::kQuantityColumn, quantity);
        grid.SetText(grid.RowCount() - 1, CostDetailGrid::kUnitPriceColumn, unitPrice);
    };
    addShare(kTextCasingLabour, casing, casingHours, QString());
    addShare(kTextSectionLabour, sectionLabour, sectionHours, rate);
    addShare(kTextLabour, price.labour, hours.arg(Number(price.labourHours, 2)), QString());
    const auto& costs = price.categoryCosts;
    const Currency& carpentry = costs[CostCategory::kCarpentry];
    const Currency& materials = costs[UnitPrice::kMaterialsCategory];
    const Currency rest = price.cost - price.labour - carpentry - costs[UnitPrice::kRoofCategory] - materials;
    addShare(kTextCarpentry, carpentry, Filled(kTextArea, {Number(price.carpentryArea, 2)}), QString());
    addShare(kTextMaterialsAndCasingLabour, materials + casing, casingHours, QString());
    addShare(kTextOtherSectionCosts, rest, sectionHours, QString());
    addShare(kTextSectionLabourShare, sectionLabour, sectionHours, rate);
    AddRow(grid, g_Language.GetText(kTextCost), CostDetailGrid::AmountText(price.cost));
    AddRow(grid, g_Language.GetText(kTextWeightedHours), QString());
    grid.SetText(grid.RowCount() - 1, CostDetailGrid::kQuantityColumn, Number(RoundTo(1, price.labourHours * price.labourFactor), 1));
    grid.SetText(grid.RowCount() - 1, CostDetailGrid::kUnitPriceColumn,
                 Filled(kTextHoursTimesFactor, {Number(price.labourHours, 2), Number(price.labourFactor, 2)}));
}

void AddLines(SheetGrid& grid, int captionId, const std::vector<UnitPrice::Line>& lines)
{
    AddRow(grid, g_Language.GetText(captionId), QString());
    for (const UnitPrice::Line& line : lines) {
        AddCostRow(grid, line);
        for (const UnitPrice::Line& part : line.parts)
            AddCostRow(grid, part);
        if (line.summary)
            for (const SheetMetalRow& row : SectionSummaryRows::Of(*line.summary))
                AddRow(grid, row.label, row.value);
        for (const SheetMetalRow& part : CarpentrySheetBuilder::Rows(line.sheetMetal))
            AddRow(grid, part.label, part.value);
    }
}
} // namespace

QString CostDetailGrid::AmountText(const Currency& amount)
{
    if (amount.IsInvalidPrice())
        return QStringLiteral("-");
    const qint64 cents = amount.TenThousandths() / (Currency::kScale / kCentsPerUnit);
    return QStringLiteral("%1.%2").arg(cents / kCentsPerUnit).arg(cents % kCentsPerUnit, 2, 10, QLatin1Char('0'));
}

SheetGrid CostDetailGrid::Build(const UnitPrice& price)
{
    SheetGrid grid(kColumns);
    if (price.heading) {
        AddHeading(grid, *price.heading);
        AddFastenerSheet(grid, price.casingDetail);
    }
    AddLines(grid, kTextSections, price.sections);
    if (price.casingDetail.techCompartment)
        AddTechCompartment(grid, *price.casingDetail.techCompartment);
    if (price.heading)
        AddWeights(grid, price);
    AddLines(grid, kTextStructure, price.structure);
    if (price.casingDetail.roof)
        AddRoof(grid, *price.casingDetail.roof);
    AddRow(grid, g_Language.GetText(kTextLabourHours), Number(price.labourHours, 2));
    AddRow(grid, g_Language.GetText(kTextCarpentryMinutes), Number(price.carpentryHours * kMinutesPerHour, 2));
    if (price.heading)
        AddMinutes(grid, price);
    AddLabour(grid, price);
    AddRow(grid, g_Language.GetText(kTextMultiplier), Number(price.multiplier, 4));
    AddRow(grid, g_Language.GetText(kTextListPrice), AmountText(price.listPrice));
    for (const UnitPrice::Line& extra : price.extraLines)
        AddRow(grid, extra.label, AmountText(extra.price));
    AddRow(grid, g_Language.GetText(kTextExtras), AmountText(price.extras));
    AddRow(grid, g_Language.GetText(kTextListAndExtras), AmountText(price.listPrice + price.extras));
    AddRow(grid, g_Language.GetText(kTextDiscounts), QStringLiteral("%1 + %2 + %3").arg(Number(price.discounts[0], 1),
                                                                                       Number(price.discounts[1], 1),
                                                                                       Number(price.discounts[2], 1)));
    AddRow(grid, g_Language.GetText(kTextNetPrice), AmountText(price.netPrice));
    AddRow(grid, g_Language.GetText(kTextTotal), AmountText(price.total));
    AddRow(grid, g_Language.GetText(kTextTransport), AmountText(price.transport));
    AddRow(grid, g_Language.GetText(kTextWeight), Number(price.weight, 1));
    AddRow(grid, g_Language.GetText(kTextSound), QString());
    for (const auto& spectrum : price.soundLevels)
        AddRow(grid, QString(), Number(spectrum.back(), 1));
    if (price.ecodesignLevel >= 0) {
        AddRow(grid, g_Language.GetText(kTextEcodesignLevel), QString::number(price.ecodesignLevel));
        AddRow(grid, g_Language.GetText(kTextSfpInt), Number(price.sfpInt, 0));
        AddRow(grid, g_Language.GetText(kTextSfpIntLimit), Number(price.sfpIntLimit, 0));
    }
    if (price.euroventClass >= 0)
        AddRow(grid, g_Language.GetText(kTextEurovent), QString::fromLatin1(EuroventClass::ClassText(price.euroventClass)).trimmed());
    if (price.euroventDesignClass >= 0)
        AddRow(grid, g_Language.GetText(kTextEuroventDesign),
               QString::fromLatin1(EuroventClass::ClassText(price.euroventDesignClass)).trimmed());
    AddRow(grid, QStringLiteral("DATI CONSUNTIVO"), QString());
    for (int category = 0; category < UnitPrice::kCostCategories; ++category)
        AddRow(grid, g_Language.GetText(kTextFirstCategory + category),
               AmountText(price.categoryCosts[static_cast<size_t>(category)]));
    for (int evaluation : {EuroventBlock::kFirst, EuroventBlock::kDesignClimate})
        for (const EuroventBlock::Row& row : EuroventBlock::Rows(price, evaluation))
            AddRow(grid, row.text, row.value);
    return grid;
}

void CostDetailGrid::AddQuotationRows(SheetGrid& grid, const COffer& unit)
{
    constexpr int kAmountColumn = 18;   // where a quotation row keeps its amount
    AddRow(grid, g_Language.GetText(kTextQuotationRows), QString());
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& section = *unit.GetSectionAt(i);
        SheetGrid rows;
        section.GetQuotationRows(rows, unit.Row().IDValuta);
        if (rows.RowCount() == 0)
            continue;
        AddRow(grid, QStringLiteral("%1 %2").arg(section.GetPosition()).arg(section.GetName()), QString());
        for (int r = 0; r < rows.RowCount(); ++r) {
            QStringList texts;
            for (int c = 0; c < rows.ColumnCount(); ++c)
                if (const QString text = rows.Text(r, c).trimmed(); c != kAmountColumn && !text.isEmpty())
                    texts << text;
            const QString amount = rows.Text(r, kAmountColumn).trimmed();
            if (!texts.isEmpty() || !amount.isEmpty())
                AddRow(grid, texts.join(QStringLiteral("  ")), amount);
        }
    }
}

void CostDetailGrid::AddComponentList(SheetGrid& grid, const COffer& unit, const UnitPrice& price)
{
    const std::vector<ComponentList::Row> rows = ComponentList::Of(unit, price);
    if (rows.empty())
        return;
    AddRow(grid, g_Language.GetText(kTextComponentList), QString());
    grid.SetPageBreak(grid.RowCount() - 1);
    for (const ComponentList::Row& row : rows) {
        AddRow(grid, row.text, QString());
        grid.SetText(grid.RowCount() - 1, kCodeColumn, row.code);
    }
}
