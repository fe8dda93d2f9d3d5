#pragma once
// A report ready to be paginated and written: one tall grid, the rows where a new page must
// begin, the rows that begin landscape pages (diagram and drawing pages), the page margins
// and the three-by-three footer ("$p" and "$n" in a footer text become the page number and
// the page count), and a page header above the rows. A report of several units shows in its last footer column the lines of the
// unit that the page belongs to. The numbers that charts draw take the document's locale. A
// value type.
#include "platform/report/ReportGrid.h"

#include <QLocale>
#include <QString>
#include <array>
#include <set>
#include <utility>
#include <vector>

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

    // Printed in the top margin of every page: the left part in bold, the middle part centred;
    // no header when both are empty.
    struct PageHeader
    {
        QString left;
        QString middle;
    };

    QString title;                    // document title of the PDF and RTF files
    QLocale locale;                   // the language the document is written in (chart numbers)
    ReportGrid grid;
    std::set<int> pageBreaks;         // rows (0-based) that begin a new page
    std::set<int> landscapeRows;      // rows that begin a landscape page
    bool allLandscape = false;        // every page landscape (a wide grid)
    Margins margins;
    PageHeader header;
    using FooterLines = std::array<QString, kFooterLines>;
    std::array<FooterLines, kFooterColumns> footer;   // [column][line]
    // The last footer column of each unit of the report, by the unit's last row (0-based), in
    // row order: a page shows the lines of the first unit whose last row is on it or after it.
    std::vector<std::pair<int, FooterLines>> unitFooters;

    // The footer text of (column, line) on page `page` (1-based) of `pages`, whose first row is
    // `firstRow`.
    QString FooterText(int column, int line, int page, int pages, int firstRow = 0) const;
};
