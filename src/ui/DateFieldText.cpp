#include "ui/DateFieldText.h"

namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");
}

QString DateFieldText::Format(const QDate& date)
{
    return date.isValid() ? date.toString(kFormat) : QString();
}

QDate DateFieldText::Parse(const QString& text)
{
    return QDate::fromString(text.trimmed(), kFormat);
}
