#include "platform/TextUtil.h"

bool ReplaceFirst(QString& text, const QString& search, const QString& replacement)
{
    const qsizetype at = search.isEmpty() ? -1 : text.indexOf(search);
    if (at < 0)
        return false;
    text.replace(at, search.size(), replacement);
    return true;
}

QString NotNullText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

void OwnText(QString& text)
{
    if (!text.isEmpty())
        text = QString(text.constData(), text.size());
}

void OwnText(std::optional<QString>& text)
{
    if (text)
        OwnText(*text);
}
