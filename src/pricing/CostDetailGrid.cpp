#include "pricing/CostDetailGrid.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "pricing/EuroventBlock.h"
#include "pricing/EuroventClass.h"
#include "pricing/SectionSummaryRows.h"
#include "sections/core/CarpentrySheetBuilder.h"


namespace {
constexpr int kColumns = 3;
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

void AddRow(SheetGrid& grid, const QString& text, const QString& value)
{
    const int row = grid.RowCount();
    grid.InsertRows(row);
    grid.SetText(row, CostDetailGrid::kTextColumn, text);
    grid.SetText(row, CostDetailGrid::kValueColumn, value);
}

void AddLines(SheetGrid& grid, int captionId, const std::vector<UnitPrice::Line>& lines)
{
    AddRow(grid, g_Language.GetText(captionId), QString());
    for (const UnitPrice::Line& line : lines) {
        AddRow(grid, line.label, CostDetailGrid::AmountText(line.price));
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
    AddLines(grid, kTextSections, price.sections);
    AddLines(grid, kTextStructure, price.structure);
    const auto number = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    AddRow(grid, g_Language.GetText(kTextLabourHours), number(price.labourHours, 2));
    AddRow(grid, g_Language.GetText(kTextCarpentryMinutes), number(price.carpentryHours * 60.0, 2));
    AddRow(grid, g_Language.GetText(kTextLabour), AmountText(price.labour));
    AddRow(grid, g_Language.GetText(kTextCost), AmountText(price.cost));
    AddRow(grid, g_Language.GetText(kTextMultiplier), number(price.multiplier, 4));
    AddRow(grid, g_Language.GetText(kTextListPrice), AmountText(price.listPrice));
    AddRow(grid, g_Language.GetText(kTextExtras), AmountText(price.extras));
    AddRow(grid, g_Language.GetText(kTextNetPrice), AmountText(price.netPrice));
    AddRow(grid, g_Language.GetText(kTextTotal), AmountText(price.total));
    AddRow(grid, g_Language.GetText(kTextTransport), AmountText(price.transport));
    AddRow(grid, g_Language.GetText(kTextWeight), number(price.weight, 1));
    AddRow(grid, g_Language.GetText(kTextSound), QString());
    for (const auto& spectrum : price.soundLevels)
        AddRow(grid, QString(), number(spectrum.back(), 1));
    if (price.ecodesignLevel >= 0) {
        AddRow(grid, g_Language.GetText(kTextEcodesignLevel), QString::number(price.ecodesignLevel));
        AddRow(grid, g_Language.GetText(kTextSfpInt), number(price.sfpInt, 0));
        AddRow(grid, g_Language.GetText(kTextSfpIntLimit), number(price.sfpIntLimit, 0));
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
