#include "platform/ValueCodes.h"

namespace ValueCodes {

int NumberAfter(const QString& text, int at)
{
    int end = at + 2;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.mid(at + 2, end - at - 2).toInt();
}

QString Replace(const QString& text, const Resolver& valueAt)
{
    const QLatin1String marker("/v");
    QString current = text;
    qsizetype at = current.indexOf(marker);
    while (at >= 0) {
        const int p = static_cast<int>(at);
        const QString value = valueAt(p, current);
        qsizetype end = current.indexOf(QLatin1Char(' '), p + 1);
        if (end < 0)
            end = p + 2 + QString::number(NumberAfter(current, p)).size();
        QString result = current.left(p) + value + current.mid(end);
        if (result.isEmpty())
            result = QStringLiteral(" ");
        current = result;
        at = current.indexOf(marker, p + value.size());
    }
    return current;
}

} // namespace ValueCodes
