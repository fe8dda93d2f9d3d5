#pragma once
// Cuts a report's rows into A4 pages: a page ends at a forced break, or before the row that
// would not fit between the top margin and the footer; a row taller than a page stands on a
// page of its own. A page that begins at a landscape row is landscape. Rows are never split.
// Headless; any thread.
#include <vector>

struct ReportDocument;

struct ReportPage
{
    int firstRow = 0;
    int endRow = 0;          // one past the last row
    bool landscape = false;
};

class ReportPagination
{
public:
    static constexpr double kPageShortSide = 210.0;   // mm, A4
    static constexpr double kPageLongSide = 297.0;
    static constexpr double kMmPerPoint = 25.4 / 72.0;

    // The pages of `doc`; an empty report gives one empty page.
    static std::vector<ReportPage> Paginate(const ReportDocument& doc);
    // Height in mm that rows may fill on a page of that orientation.
    static double BodyHeight(const ReportDocument& doc, bool landscape);
    // Where the printed area of a page of that orientation ends, in mm from the paper's left
    // edge: a cell beyond it is not written, a cell across it is cut there.
    static double PrintableRight(const ReportDocument& doc, bool landscape);
};
