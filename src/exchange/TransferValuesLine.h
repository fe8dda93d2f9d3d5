#pragma once
// Splits a values line of the offer transfer file into its values, by the grammar of the file's
// version: values are separated by ","; a single-quoted text may hold commas and doubled
// quotes (and, from version 015, the escapes \n, \r and \\); a date stands between "#" signs;
// a number is a plain decimal; 015 writes a null as NULL. Outside the quoted texts only
// letters, digits, blanks and ". + - # : /" may appear. Never builds SQL: the values go to the
// database as bound parameters. Pure functions; safe on any thread.
#include "exchange/TransferToken.h"

#include <QString>
#include <vector>

namespace TransferValuesLine {

// False with `error` (what is wrong and where) when the line breaks the grammar.
bool Split(const QString& line, int version, std::vector<TransferToken>& tokens, QString& error);

// A text as a quoted literal of `version` 015: quotes doubled, line breaks and backslashes escaped.
QString QuoteText(const QString& text);

} // namespace TransferValuesLine
