/*
 * Parses a JSON template into a grid in a fixed order: column widths, styles, then rows, because a
 * cell is looked up by its column and names its style. A table from style name to grid index lives
 * for the length of one load. The first error stops the reading: the helpers return false with
 * `detail` filled, and Load empties the grid, so the caller does not get half a template.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/report/ReportGrid.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
using Styles = QHash<QString, int>;

const QHash<QString, ReportStyle::Border>& BorderNames()
{
    // Filled once, at the first call. C++ makes concurrent first callers wait for it, which
    // matters because templates may be loaded on any thread.
    static const QHash<QString, ReportStyle::Border> names{
        {QStringLiteral("none"), ReportStyle::Border::None},       {QStringLiteral("thin"), ReportStyle::Border::Thin},
        {QStringLiteral("medium"), ReportStyle::Border::Medium},   {QStringLiteral("thick"), ReportStyle::Border::Thick},
        {QStringLiteral("double"), ReportStyle::Border::Double},   {QStringLiteral("dash"), ReportStyle::Border::Dash},
        {QStringLiteral("dot"), ReportStyle::Border::Dot},         {QStringLiteral("dashdot"), ReportStyle::Border::DashDot},
        {QStringLiteral("dashdotdot"), ReportStyle::Border::DashDotDot}};
    return names;
}

bool ReadStyle(const QJsonObject& json, ReportStyle& style, QString& detail)
{
    // A key that is absent or of another JSON type falls back to the default: "size" given as the
    // string "12" leaves 9 points.
    style.family = json.value(QStringLiteral("font")).toString(style.family);
    style.points = json.value(QStringLiteral("size")).toDouble(style.points);
    style.bold = json.value(QStringLiteral("bold")).toBool(false);
    style.italic = json.value(QStringLiteral("italic")).toBool(false);
    style.wrap = json.value(QStringLiteral("wrap")).toBool(false);
    style.colour = QColor(json.value(QStringLiteral("colour")).toString(QStringLiteral("#000000")));
    if (json.contains(QStringLiteral("fill")))
        style.fill = QColor(json.value(QStringLiteral("fill")).toString());
    const QString align = json.value(QStringLiteral("align")).toString(QStringLiteral("left"));
    const QString valign = json.value(QStringLiteral("valign")).toString(QStringLiteral("centre"));
    const QString border = json.value(QStringLiteral("border")).toString(QStringLiteral("none"));
    // Words not known for "align" and "valign" fall back to left and centre, while a border name
    // not in the table rejects the style below.
    style.hAlign = align == QLatin1String("centre") ? ReportStyle::HAlign::Centre
                 : align == QLatin1String("right")  ? ReportStyle::HAlign::Right
                                                    : ReportStyle::HAlign::Left;
    style.vAlign = valign == QLatin1String("top")    ? ReportStyle::VAlign::Top
                 : valign == QLatin1String("bottom") ? ReportStyle::VAlign::Bottom
                                                     : ReportStyle::VAlign::Centre;
    const auto pen = BorderNames().constFind(border);
    // An invalid fill is the normal sign for no fill, so it counts as an error just when the
    // template names one. The end test also guards the dereference of `pen` further down.
    if (!style.colour.isValid() || (json.contains(QStringLiteral("fill")) && !style.fill.isValid()) ||
        pen == BorderNames().constEnd() || style.points <= 0.0) {
        detail = QStringLiteral("a style has a colour, size or border that cannot be read");
        return false;
    }
    style.border = *pen;
    return true;
}

bool ReadStyles(const QJsonObject& json, ReportGrid& grid, Styles& styles, QString& detail)
{
    for (auto it = json.begin(); it != json.end(); ++it) {
        ReportStyle style;
        if (!ReadStyle(it.value().toObject(), style, detail)) {
            detail += QStringLiteral(" (style \"%1\")").arg(it.key());
            return false;
        }
        styles.insert(it.key(), grid.AddStyle(style));
    }
    return true;
}

// `column` goes in as the place right of the previous cell and comes out as the place right of
// this one. After a cell at column 0 with span 3 the next stands at column 3, unless its "col"
// says otherwise. Columns count from 0 here and from 1 in the messages.
bool ReadCell(const QJsonObject& json, int row, int& column, ReportGrid& grid, const Styles& styles, QString& detail)
{
    column = json.value(QStringLiteral("col")).toInt(column);
    const int span = json.value(QStringLiteral("span")).toInt(1);
    const int rowSpan = json.value(QStringLiteral("rowSpan")).toInt(1);
    const QString styleName = json.value(QStringLiteral("style")).toString();
    ReportCell* cell = grid.CellAt(row, column);
    // Comes before the cell is written to: it catches a null cell, a place taken by the span of a
    // cell read earlier, and a misspelt style. A cell naming no style passes and gets index 0.
    if (!cell || cell->covered || (!styleName.isEmpty() && !styles.contains(styleName))) {
        detail = QStringLiteral("row %1, column %2: the cell lies outside the columns, under another cell's "
                                "span, or names an unknown style").arg(row + 1).arg(column + 1);
        return false;
    }
    cell->text = json.value(QStringLiteral("text")).toString();
    cell->style = styles.value(styleName, 0);
    if ((span > 1 || rowSpan > 1) && !grid.SetSpan(row, column, rowSpan, span)) {
        detail = QStringLiteral("row %1, column %2: the span leaves the grid").arg(row + 1).arg(column + 1);
        return false;
    }
    column += span;
    return true;
}

bool ReadColumns(const QJsonArray& json, ReportGrid& grid, QString& detail)
{
    std::vector<double> widths;
    for (const QJsonValue& width : json) {
        if (width.toDouble() <= 0.0) {
            detail = QStringLiteral("a column width is not a positive number");
            return false;
        }
        widths.push_back(width.toDouble());
    }
    // A missing "columns" key reads as an empty array and ends here as well.
    if (widths.empty()) {
        detail = QStringLiteral("the template has no columns");
        return false;
    }
    grid.SetColumnWidths(std::move(widths));
    return true;
}

bool ReadGrid(const QJsonObject& root, ReportGrid& grid, QString& detail)
{
    Styles styles;
    if (!ReadColumns(root.value(QStringLiteral("columns")).toArray(), grid, detail) ||
        !ReadStyles(root.value(QStringLiteral("styles")).toObject(), grid, styles, detail))
        return false;
    const QJsonArray rows = root.value(QStringLiteral("rows")).toArray();
    // The rows are created together before a cell is read, so that a rowSpan can reach down into
    // rows whose JSON comes later. The grid must hold no rows at this point, or the loop would
    // count past the JSON array.
    grid.InsertRows(0, static_cast<int>(rows.size()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        const QJsonObject row = rows.at(r).toObject();
        grid.SetRowHeight(r, row.value(QStringLiteral("height")).toDouble(ReportGrid::kDefaultRowHeight));
        int column = 0;
        for (const QJsonValue& cell : row.value(QStringLiteral("cells")).toArray())
            if (!ReadCell(cell.toObject(), r, column, grid, styles, detail))
                return false;
    }
    return true;
}
} // namespace

ReportTemplate::Result ReportTemplate::Load(const QString& path, ReportGrid& grid, QString& detail)
{
    // Emptied before the file is opened, so that a failure to open also leaves no old content
    // behind.
    grid = ReportGrid();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        detail = file.errorString();
        // Stands for any failure to open, including a file that exists but may not be read;
        // `detail` tells which.
        return Result::Missing;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    // Valid JSON with an array at the top has no parse error, yet it is refused with the second
    // message.
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        detail = parse.error != QJsonParseError::NoError
                     ? QStringLiteral("%1 at offset %2").arg(parse.errorString()).arg(parse.offset)
                     : QStringLiteral("the file does not hold a JSON object");
        return Result::Malformed;
    }
    if (!ReadGrid(doc.object(), grid, detail)) {
        // Columns, styles and some rows may already be in the grid when the reading stops.
        grid = ReportGrid();
        return Result::Malformed;
    }
    return Result::Loaded;
}
