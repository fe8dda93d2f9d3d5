#pragma once
// The text of a date field: always "dd/MM/yyyy", whatever the user's locale, so that what the
// field shows is read back as the same date. Headless.
#include <QDate>
#include <QString>

namespace DateFieldText
{
// Empty for a null date.
QString Format(const QDate& date);
// An invalid date for an empty, incomplete or impossible text ("31/02/2024").
QDate Parse(const QString& text);
}
