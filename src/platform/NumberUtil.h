#pragma once
// Rounding and showing numbers and money, converting between money and floating point, and
// reading numbers from text. Prices, weights and dimensions shown, printed and stored all pass
// through these, so their rules are exact (see each function). Pure functions; any thread.
#include "platform/Currency.h"

#include <QLocale>
#include <QString>

// `value` rounded to `decimals` decimals: the nearest decimal text of the exact binary value
// decides, so 2.675 (stored just below the half) gives 2.67; a value exactly on a half goes away
// from zero (70.5 gives 71, 0.25 gives 0.3, -2.5 gives -3).
double RoundTo(int decimals, double value);

// `value` with the fewest decimals (up to `maxDecimals`) that show it exactly: 12 -> "12",
// 0.5 -> "0.5", 1.25 -> "1.25"; a value with no exact short binary form (0.15) gets maxDecimals.
QString FormatMinDecimals(int maxDecimals, double value);

// The amount with grouped thousands and always two decimals ("1.234,50" in Italian,
// "1,234.50" in English, "0,50" / "0.50" below one), a leading minus when negative.
QString FormatCurrency(const Currency& amount, const QLocale& locale = QLocale());

double CurrencyToDouble(const Currency& amount);
// The amount times `factor`, cut to whole cents; the amount untouched when the factor is exactly 1.
Currency MultiplyCurrency(const Currency& amount, double factor);
// `value` cut to whole cents (a thousandth of a cent absorbs representation errors: 67.49999999 -> 67.50).
Currency DoubleToCurrency(double value);

// The leading decimal integer / floating-point number of a text (leading blanks skipped, an
// optional sign; "." as decimal point and an optional exponent for doubles); 0 when there is none.
int StrToInt(const QString& text);
double StrToDouble(const QString& text);
