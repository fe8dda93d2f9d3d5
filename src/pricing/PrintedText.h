#pragma once
// What a value of the printed offer looks like on paper: a placeholder or sentinel that stands
// for "no value" ("//", "-1", "nan") prints nothing, and numbers take the decimal separator of
// the print language, so one offer never mixes "12.5" and "12,5". Pure functions; any thread.
#include <QLocale>
#include <QString>

class ReportGrid;

namespace PrintedText {

// The locale of print language `language` ("Italiano", "English"; any other: English).
QLocale LocaleOf(const QString& language);
// `value` as it prints: empty for a placeholder or sentinel, else unchanged.
QString Value(const QString& value);
// Every decimal number written with a point in the text cells of `grid` ("4.90 m/s", "1036.0")
// takes the decimal separator of `locale`; grouped amounts already written in `locale`
// ("13.590,00"), version numbers ("2.0.1") and codes are left as they are.
void Localise(ReportGrid& grid, const QLocale& locale);

} // namespace PrintedText
