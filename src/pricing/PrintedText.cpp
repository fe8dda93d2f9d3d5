#include "pricing/PrintedText.h"

#include "platform/report/ReportGrid.h"

#include <QRegularExpression>
#include <QStringList>

namespace PrintedText {

QLocale LocaleOf(const QString& language)
{
    if (language.compare(QLatin1String("Italiano"), Qt::CaseInsensitive) == 0)
        return QLocale(QLocale::Italian, QLocale::Italy);
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString Value(const QString& value)
{
    static const QRegularExpression sentinel(QStringLiteral("^(//|[-\u2212]1([.,]0+)?|nan|-?inf)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return sentinel.match(value.trimmed()).hasMatch() ? QString() : value;
}

void Localise(ReportGrid& grid, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String("."))
        return;
    // A number with one point and digits on both sides, standing alone among words.
    static const QRegularExpression decimal(QStringLiteral("(?<![\\w.,])(\\d+)\\.(\\d+)(?![\\w.,])"));
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            ReportCell* cell = grid.CellAt(row, column);
            if (cell->kind == ReportCell::Kind::Text && cell->text.contains(QLatin1Char('.')))
                cell->text.replace(decimal, QStringLiteral("\\1") + point + QStringLiteral("\\2"));
        }
}

} // namespace PrintedText
