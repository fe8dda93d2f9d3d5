#include "sizing/FormNumber.h"

#include <QRegularExpression>
#include <cmath>

namespace FormNumber {

std::optional<double> Parse(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString Format(double value, int decimals)
{
    return QString::number(value, 'f', decimals).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString FieldMessage(const QString& message, const QString& label)
{
    QString field = label.trimmed();
    field.remove(QLatin1Char('&'));
    if (field.endsWith(QLatin1Char(':')))
        field.chop(1);
    return field.isEmpty() ? message : message + QLatin1Char('\n') + field;
}

} // namespace FormNumber
