#pragma once
// Assembles a report from templates: each template is loaded into a scratch grid, its markers
// expanded against the printed object, and its rows appended below the report's. Page breaks
// go between blocks by a row count kept since the last break:
//   a template appended by AppendTemplate begins a new page (recorded) when its rows and the
//   page's would exceed 58; a block appended with the break check, when they would exceed 49;
//   a full page (diagram, drawing) only restarts the count when it would pass 59;
//   PadPage fills the page with empty rows up to a row count (55 for the price summary's
//   closing block), breaking first when the page already holds more.
// One builder makes one report; UI thread or any single thread.
#include "platform/report/ReportDocument.h"

#include <QString>
#include <utility>
#include <vector>

class ReportValueSource;

class ReportBuilder
{
public:
    static constexpr int kTemplateBreakRows = 58;
    static constexpr int kBlockBreakRows = 49;
    static constexpr int kFullPageRows = 59;
    static constexpr int kSummaryFootRows = 55;

    ReportBuilder(QString templateFolder, const ReportValueSource& source);

    // Loads template `name` from the template folder, expands it and appends it (see above).
    // False with `error` naming the file when it is missing or malformed; nothing is appended.
    bool AppendTemplate(const QString& name, QString& error);
    // Loads and expands template `name` into `grid` without appending it.
    bool LoadExpanded(const QString& name, ReportGrid& grid, QString& error) const;
    // Appends an expanded block; with `checkBreak` a page break comes first when the rows
    // would pass the block limit.
    void AppendBlock(const ReportGrid& block, bool checkBreak);
    // Appends a diagram or drawing page; `landscape` turns its page.
    void AppendFullPage(const ReportGrid& page, bool landscape);
    // Begins a new page after the last row, unless a break is already there; `record` keeps
    // the break row in RecordedBreaks().
    void AddPageBreak(bool record);
    // Fills the current page with empty rows of `height` mm up to `rows` rows (see above).
    void PadPage(int rows, double height = ReportGrid::kDefaultRowHeight);

    int PageRowCount() const { return m_pageRows; }
    const std::vector<std::pair<int, int>>& Blocks() const { return m_blocks; }   // first, last row
    const std::vector<int>& RecordedBreaks() const { return m_recordedBreaks; }
    ReportDocument& Document() { return m_document; }
    const ReportDocument& Document() const { return m_document; }

private:
    void Append(const ReportGrid& block);

    QString m_folder;
    const ReportValueSource& m_source;
    ReportDocument m_document;
    int m_pageRows = 0;
    std::vector<std::pair<int, int>> m_blocks;
    std::vector<int> m_recordedBreaks;
};
