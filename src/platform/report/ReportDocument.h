#pragma once
// A report ready to be paginated and written: one tall grid, the rows where a new page must
// begin, the rows that begin landscape pages (diagram and drawing pages), the page margins
// and the three-by-three footer ("$p" and "$n" in a footer text become the page number and
// the page count). A value type.
#include "platform/report/ReportGrid.h"

#include <QString>
#include <array>
#include <set>

struct ReportDocument
{
    static constexpr int kFooterColumns = 3;
    static constexpr int kFooterLines = 3;

    // Page margins in points (1/72 inch); the footer stands inside the bottom margin.
    struct Margins
    {
        double top = 20.0;
        double left = 20.0;
        double bottom = 40.0;
        double right = 0.0;
    };

    QString title;                    // document title of the PDF and RTF files
    ReportGrid grid;
    std::set<int> pageBreaks;         // rows (0-based) that begin a new page
    std::set<int> landscapeRows;      // rows that begin a landscape page
    Margins margins;
    std::array<std::array<QString, kFooterLines>, kFooterColumns> footer;   // [column][line]

    // The footer text of (column, line) on page `page` (1-based) of `pages`.
    QString FooterText(int column, int line, int page, int pages) const;
};
