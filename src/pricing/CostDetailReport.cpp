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
}

bool CostDetailReport::Build(const COffer& unit, const UnitPrice& price, const QString& templateFolder,
                             const QString& dumpFolder, ReportDocument& doc, QString& error)
{
    const QString templatePath = QDir(templateFolder).filePath(QLatin1String(DetailLayoutFile::kTemplate));
    const QString path = QDir(dumpFolder).filePath(DetailDumpFile::FileName(unit.Header().IDOffer, true));
    doc = ReportDocument();
    SheetGrid grid = CostDetailGrid::Build(price);
    CostDetailGrid::AddQuotationRows(grid, unit);
    CostDetailGrid::AddComponentList(grid, unit);
    if (!DetailLayoutFile::BuildPage(grid, templatePath, path, doc, error))
        return false;
    doc.title = g_Language.GetText(kTextCostDetail);
    doc.allLandscape = true;
    return true;
}
