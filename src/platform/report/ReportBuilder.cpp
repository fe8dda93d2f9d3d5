#include "platform/report/ReportBuilder.h"

#include "platform/report/ReportTemplate.h"
#include "platform/report/ReportTextFit.h"
#include "platform/report/TemplateExpander.h"

#include <QDir>

ReportBuilder::ReportBuilder(QString templateFolder, const ReportValueSource& source)
    : m_folder(std::move(templateFolder)), m_source(source)
{
}

bool ReportBuilder::LoadExpanded(const QString& name, ReportGrid& grid, QString& error) const
{
    const QString path = QDir(m_folder).filePath(name);
    QString detail;
    if (ReportTemplate::Load(path, grid, detail) != ReportTemplate::Result::Loaded) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), detail);
        return false;
    }
    TemplateExpander(m_source).Expand(grid);
    return true;
}

bool ReportBuilder::AppendTemplate(const QString& name, QString& error)
{
    ReportGrid scratch;
    if (!LoadExpanded(name, scratch, error))
        return false;
    if (scratch.RowCount() + m_pageRows > kTemplateBreakRows)
        AddPageBreak(true);
    AppendBlock(scratch, false);
    return true;
}

void ReportBuilder::Append(const ReportGrid& block)
{
    const int first = m_document.grid.RowCount();
    ReportGrid fitted = block;
    ReportTextFit::Fit(fitted);
    m_document.grid.AppendRows(fitted);
    m_blocks.emplace_back(first, m_document.grid.RowCount() - 1);
}

void ReportBuilder::AppendBlock(const ReportGrid& block, bool checkBreak)
{
    const int rows = block.RowCount();
    if (rows == 0 || block.ColumnCount() == 0)
        return;
    if (checkBreak && m_pageRows + rows > kBlockBreakRows)
        AddPageBreak(false);
    m_pageRows += rows;
    Append(block);
}

void ReportBuilder::AppendFullPage(const ReportGrid& page, bool landscape)
{
    const int rows = page.RowCount();
    if (rows == 0 || page.ColumnCount() == 0)
        return;
    if (m_pageRows + rows > kFullPageRows)
        m_pageRows = 0;
    m_pageRows += rows;
    if (landscape)
        m_document.landscapeRows.insert(m_document.grid.RowCount());
    Append(page);
}

void ReportBuilder::AddPageBreak(bool record)
{
    const int breakRow = m_document.grid.RowCount();
    m_pageRows = 0;
    if (breakRow == 0 || (!m_document.pageBreaks.empty() && *m_document.pageBreaks.rbegin() >= breakRow))
        return;
    m_document.pageBreaks.insert(breakRow);
    if (record)
        m_recordedBreaks.push_back(breakRow);
}

void ReportBuilder::PadPage(int rows, double height)
{
    if (m_pageRows > rows)
        AddPageBreak(true);
    const int padding = rows - m_pageRows;
    ReportGrid& grid = m_document.grid;
    const ReportCell* model = grid.CellAt(0, 1);
    const int style = model ? model->style : 0;
    const int first = grid.RowCount();
    grid.InsertRows(first, padding, height);
    for (int r = first; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
            grid.CellAt(r, c)->style = style;
    m_pageRows += padding;
}
