#pragma once
// Expands the markers of a template's cells, row by row and column by column. Each marker is
// looked for once per cell, in this order, in a working copy of the cell's text:
//   "/i" starts a packing run in the cell's column: the later non-empty texts of that column
//        move up over the empty ones (the cells they leave keep a single blank);
//   "/Y" fan-curve chart, "/Z" production drawing, "/w" unit drawing (drawn unstretched);
//   "/e" ends the packing run;
//   "/n" the cell may be empty: a row holding "/n" whose resolved cells all came out empty
//        (or whose "/n" cells came out empty and that resolves nothing else) is removed; a
//        "/n" text ("/n/d"n) is that row's label and goes with it; a row of "/n" labels only
//        titles the row below it and goes with that row;
//   "/d"n the print-language text n, "/M" the psychrometric chart (emptied when it is not
//        printed), "/S"n the polyline of sound spectrum n (a removable one without data
//        comes out empty), "/v"n value n of the printed
//        object, "/b"name a picture.
// A chart cell takes its control and its value text from the source.
// "/i", "/e", "/n", "/d" and "/v" are taken out of the working copy when found, so one cell
// may combine them ("/n/v12", "/i/d300"). A text holding "{\" is rich text (RTF).
// Works on one grid for one pass; the source is only read.
class ReportGrid;
class ReportValueSource;
struct ReportCell;

class TemplateExpander
{
public:
    explicit TemplateExpander(const ReportValueSource& source) : m_source(source) {}

    void Expand(ReportGrid& grid);

private:
    struct CellOutcome
    {
        bool removable = false;   // carried "/n"
        bool resolved = false;    // resolved a "/d" or "/v"
        bool value = false;       // resolved a "/v"
        bool startsRun = false;
        bool endsRun = false;
    };

    CellOutcome ExpandCell(ReportCell& cell) const;
    void PackColumn(ReportGrid& grid, int row, int column);

    const ReportValueSource& m_source;
    int m_runColumn = -1;   // column of the packing run; -1 when none is open
    int m_nextFree = 0;     // row the next packed text goes to
};
