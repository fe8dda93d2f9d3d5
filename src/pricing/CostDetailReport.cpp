#include "pricing/CostDetailReport.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/report/ReportDocument.h"
#include "pricing/CostDetailGrid.h"
#include "pricing/DetailDumpFile.h"
#include "pricing/DetailLayoutFile.h"

#include <QDir>

namespace {
constexpr int kTextCostDetail = 171600;   // "Dettaglio costi"
constexpr int kTextDemoDocument = 169351;
constexpr int kTextPageHeader = 217000;
const QString kNoteStyle = QStringLiteral("note");

// The demo notice above the first row: the catalogue and prices priced are demo data.
void AddDemoNotice(SheetGrid& grid)
{
    grid.InsertRows(0);
    grid.SetText(0, CostDetailGrid::kTextColumn, g_Language.GetText(kTextDemoDocument));
    grid.SetRowStyle(0, kNoteStyle);
}
} // namespace

SheetGrid CostDetailReport::Grid(const UnitPrice& price)
{
    SheetGrid grid = CostDetailGrid::Build(price);
    AddDemoNotice(grid);
    return grid;
}

SheetGrid CostDetailReport::Grid(const COffer& unit, const UnitPrice& price)
{
    SheetGrid grid = Grid(price);
    CostDetailGrid::AddQuotationRows(grid, unit);
    CostDetailGrid::AddComponentList(grid, unit, price);
    return grid;
}

bool CostDetailReport::Build(const SheetGrid& grid, const QString& templateFolder, const QString& layoutPath,
                             ReportDocument& doc, QString& error)
{
    const QString templatePath = QDir(templateFolder).filePath(QLatin1String(DetailLayoutFile::kTemplate));
    doc = ReportDocument();
    if (!DetailLayoutFile::BuildPage(grid, templatePath, layoutPath, doc, error))
        return false;
    doc.title = g_Language.GetText(kTextCostDetail);
    doc.header = {QLatin1String(kMaker), g_Language.GetText(kTextPageHeader)};
    doc.allLandscape = true;
    return true;
}

bool CostDetailReport::Build(const COffer& unit, const UnitPrice& price, const QString& templateFolder,
                             const QString& dumpFolder, ReportDocument& doc, QString& error)
{
    const QString path = QDir(dumpFolder).filePath(DetailDumpFile::FileName(unit.Header().IDOffer, true));
    return Build(Grid(unit, price), templateFolder, path, doc, error);
}
