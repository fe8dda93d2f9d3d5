#include "platform/report/TemplateExpander.h"

#include "platform/report/ReportGrid.h"
#include "platform/report/ReportValueSource.h"

namespace {
const QString kRunStart = QStringLiteral("/i");
const QString kFanChart = QStringLiteral("/Y");
const QString kCadDrawing = QStringLiteral("/Z");
const QString kUnitDrawing = QStringLiteral("/w");
const QString kRunEnd = QStringLiteral("/e");
const QString kRemovable = QStringLiteral("/n");
const QString kTextCode = QStringLiteral("/d");
const QString kMollier = QStringLiteral("/M");
const QString kSoundSpectrum = QStringLiteral("/S");
const QString kValueCode = QStringLiteral("/v");
const QString kPicture = QStringLiteral("/b");
const QString kRichTextMark = QStringLiteral("{\\");
const QString kNotStretched = QStringLiteral("#N");

// Removes the first `code` from `work`; its position, or -1 when it is not there.
qsizetype Take(QString& work, const QString& code)
{
    const qsizetype at = work.indexOf(code);
    if (at >= 0)
        work.remove(at, code.size());
    return at;
}

// The decimal number that starts at `at` (its leading digits; none give 0).
int NumberAt(const QString& work, qsizetype at)
{
    qsizetype end = at;
    while (end < work.size() && work.at(end).isDigit())
        ++end;
    return work.mid(at, end - at).toInt();
}

void MakePicture(ReportCell& cell, const QString& file)
{
    cell.kind = ReportCell::Kind::Picture;
    cell.picture = file;
    cell.text.clear();
}

void MakeChart(ReportCell& cell, ReportValueSource::ChartCell chart)
{
    cell.kind = ReportCell::Kind::Chart;
    cell.chart = std::move(chart.control);
    cell.text = std::move(chart.valueText);
}
} // namespace

TemplateExpander::CellOutcome TemplateExpander::ExpandCell(ReportCell& cell) const
{
    CellOutcome outcome;
    QString work = cell.text;
    outcome.startsRun = Take(work, kRunStart) >= 0;
    if (work.contains(kFanChart))
        MakeChart(cell, m_source.Chart(ReportValueSource::ChartKind::FanCurves, 0));
    if (work.contains(kCadDrawing))
        MakePicture(cell, m_source.CadDrawingFile());
    if (work.contains(kUnitDrawing)) {
        const QString drawing = m_source.UnitDrawingFile();
        MakePicture(cell, drawing.isEmpty() ? QString() : drawing + kNotStretched);
    }
    outcome.endsRun = Take(work, kRunEnd) >= 0;
    outcome.removable = Take(work, kRemovable) >= 0;
    if (const qsizetype at = Take(work, kTextCode); at >= 0) {
        cell.text = m_source.Text(NumberAt(work, at));
        outcome.resolved = true;
    }
    const bool mollier = work.contains(kMollier);
    if (mollier && m_source.PrintMollier())
        MakeChart(cell, m_source.Chart(ReportValueSource::ChartKind::Mollier, 0));
    else if (mollier)
        cell.text.clear();
    if (const qsizetype at = work.indexOf(kSoundSpectrum); at >= 0) {
        ReportValueSource::ChartCell spectrum =
            m_source.Chart(ReportValueSource::ChartKind::SoundSpectrum, NumberAt(work, at + kSoundSpectrum.size()));
        outcome.resolved = true;
        outcome.value = true;
        if (spectrum.control || !outcome.removable)
            MakeChart(cell, std::move(spectrum));
        else
            cell.text.clear();   // a removable spectrum without data leaves an empty cell
    }
    if (const qsizetype at = Take(work, kValueCode); at >= 0) {
        cell.text = m_source.Value(NumberAt(work, at), work);
        outcome.resolved = true;
        outcome.value = true;
    }
    if (const qsizetype at = work.indexOf(kPicture); at >= 0)
        MakePicture(cell, m_source.PictureFile(work, work.mid(at + kPicture.size()).trimmed()));
    else if (!outcome.resolved && !mollier && cell.kind == ReportCell::Kind::Text && cell.text != work)
        cell.text = work;   // a plain text that only carried "/i", "/e" or "/n": never print them
    if (cell.kind == ReportCell::Kind::Text && cell.text.contains(kRichTextMark))
        cell.kind = ReportCell::Kind::RichText;
    return outcome;
}

void TemplateExpander::PackColumn(ReportGrid& grid, int row, int column)
{
    ReportCell* cell = grid.CellAt(row, column);
    QString text = cell->text;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.isEmpty())
        return;
    grid.SetText(m_nextFree, column, text);
    if (row != m_nextFree)
        cell->text = QStringLiteral(" ");
    ++m_nextFree;
}

void TemplateExpander::Expand(ReportGrid& grid)
{
    m_runColumn = -1;
    int labelRow = -1;   // a row of removable labels only, waiting for the row it titles
    for (int row = 0; row < grid.RowCount();) {
        bool rowRemovable = false;
        bool allEmpty = true;
        bool rowHasValue = false;
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            ReportCell& cell = *grid.CellAt(row, column);
            if (cell.covered || cell.text.isEmpty())
                continue;
            const CellOutcome outcome = ExpandCell(cell);
            rowRemovable = rowRemovable || outcome.removable;
            rowHasValue = rowHasValue || outcome.value;
            // A removable text ("/n/d") is the label of a removable row: it goes with the row.
            const bool label = outcome.removable && !outcome.value;
            if (outcome.resolved && !label && !(outcome.removable && cell.text.isEmpty()))
                allEmpty = false;
            if (outcome.startsRun) {
                m_runColumn = column;
                m_nextFree = row;
            }
            if (column == m_runColumn)
                PackColumn(grid, row, column);
            if (outcome.endsRun)
                m_runColumn = -1;
        }
        const bool titles = labelRow >= 0 && labelRow == row - 1;
        if (rowRemovable && allEmpty && !rowHasValue) {
            labelRow = row++;
        } else if (rowRemovable && allEmpty) {
            grid.RemoveRow(row);
            if (titles) {
                grid.RemoveRow(labelRow);
                --row;
            }
            labelRow = -1;
        } else {
            labelRow = -1;
            ++row;
        }
    }
    if (labelRow >= 0 && labelRow == grid.RowCount() - 1)
        grid.RemoveRow(labelRow);   // labels of nothing
}
