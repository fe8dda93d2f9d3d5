#include "platform/report/ReportPagination.h"

#include "platform/report/ReportDocument.h"

double ReportPagination::BodyHeight(const ReportDocument& doc, bool landscape)
{
    const double height = landscape ? kPageShortSide : kPageLongSide;
    return height - (doc.margins.top + doc.margins.bottom) * kMmPerPoint;
}

double ReportPagination::PrintableRight(const ReportDocument& doc, bool landscape)
{
    const double width = landscape ? kPageLongSide : kPageShortSide;
    return width - doc.margins.right * kMmPerPoint;
}

std::vector<ReportPage> ReportPagination::Paginate(const ReportDocument& doc)
{
    std::vector<ReportPage> pages;
    const ReportGrid& grid = doc.grid;
    ReportPage page;
    page.landscape = doc.allLandscape || doc.landscapeRows.count(0) > 0;
    double used = 0.0;
    for (int row = 0; row < grid.RowCount(); ++row) {
        const double height = grid.RowHeight(row);
        const bool forced = doc.pageBreaks.count(row) > 0;
        const bool full = used > 0.0 && used + height > BodyHeight(doc, page.landscape);
        if (row > page.firstRow && (forced || full)) {
            page.endRow = row;
            pages.push_back(page);
            page = ReportPage{row, row, doc.allLandscape || doc.landscapeRows.count(row) > 0};
            used = 0.0;
        }
        used += height;
    }
    page.endRow = grid.RowCount();
    pages.push_back(page);
    return pages;
}
