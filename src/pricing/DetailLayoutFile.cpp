#include "pricing/DetailLayoutFile.h"

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportTemplate.h"
#include "sections/core/SheetGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <set>

namespace {
constexpr int kFirstColumn = 1;   // column 0 of the grid is not written
constexpr double kRowHeight = 4.5;   // mm
const QString kNotCreated = QStringLiteral("Dettaglio non creato. Operazione annullata");

constexpr int kFirstValueColumn = 2;   // the texts stand in column 1, the figures after it

const QString kPageBreaks = QStringLiteral("pageBreaks");

QString StyleOf(const SheetGrid& grid, int row, int column)
{
    if (const QString own = grid.RowStyle(row); !own.isEmpty())
        return own;
    bool caption = true;
    for (int c = kFirstValueColumn; c < grid.ColumnCount(); ++c)
        caption = caption && grid.Text(row, c).isEmpty();
    return caption                        ? QStringLiteral("heading")
           : column >= kFirstValueColumn ? QStringLiteral("value")
                                         : QStringLiteral("text");
}

QJsonArray CellsOf(const SheetGrid& grid, int row)
{
    QJsonArray cells;
    for (int c = kFirstColumn; c < grid.ColumnCount(); ++c)
        cells.append(QJsonObject{{QStringLiteral("col"), c},
                                 {QStringLiteral("text"), grid.Text(row, c)},
                                 {QStringLiteral("style"), StyleOf(grid, row, c)}});
    return cells;
}

// The rows that begin a new page, as the layout file keeps them; none from a file without them.
std::set<int> PageBreaksOf(const QString& path)
{
    QFile file(path);
    std::set<int> breaks;
    if (!file.open(QIODevice::ReadOnly))
        return breaks;
    for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll()).object().value(kPageBreaks).toArray())
        breaks.insert(row.toInt());
    return breaks;
}
} // namespace

bool DetailLayoutFile::Save(const SheetGrid& grid, const QString& templatePath, const QString& path, QString& error)
{
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The template %1 could not be read: %2").arg(templatePath, source.errorString());
        return false;
    }
    QJsonParseError parse;
    QJsonObject layout = QJsonDocument::fromJson(source.readAll(), &parse).object();
    if (parse.error != QJsonParseError::NoError) {
        error = QStringLiteral("The template %1 could not be read: %2").arg(templatePath, parse.errorString());
        return false;
    }
    QJsonArray rows;
    for (int r = 0; r < grid.RowCount(); ++r)
        rows.append(QJsonObject{{QStringLiteral("height"), kRowHeight}, {QStringLiteral("cells"), CellsOf(grid, r)}});
    layout.insert(QStringLiteral("rows"), rows);
    QJsonArray breaks;
    for (int row : grid.PageBreaks())
        breaks.append(row);
    layout.insert(kPageBreaks, breaks);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(layout).toJson()) < 0 || !file.commit()) {
        error = QStringLiteral("File %1 could not be opened!").arg(path);
        return false;
    }
    return true;
}

bool DetailLayoutFile::Load(const QString& path, ReportDocument& doc, QString& error)
{
    QString detail;
    if (ReportTemplate::Load(path, doc.grid, detail) != ReportTemplate::Result::Loaded) {
        error = kNotCreated;
        return false;
    }
    doc.pageBreaks = PageBreaksOf(path);
    return true;
}

bool DetailLayoutFile::BuildPage(const SheetGrid& grid, const QString& templatePath, const QString& path,
                                 ReportDocument& doc, QString& error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = QStringLiteral("File %1 could not be opened!").arg(path);
        return false;
    }
    if (!Save(grid, templatePath, path, error))
        return false;
    const bool loaded = Load(path, doc, error);
    QFile::remove(path);
    return loaded;
}
