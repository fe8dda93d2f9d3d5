#pragma once
// How one column value is written into and read from an offer transfer file, by the column's
// kind and the file's version (see TransferFormat). The writer always writes version 015; the
// reader turns the values of every accepted version into the value bound to the insert.
// Pure functions; safe on any thread.
#include "exchange/TransferColumn.h"
#include "exchange/TransferToken.h"

#include <QString>
#include <QVariant>

namespace TransferValueCodec {

// The reference columns (to the offer, the unit row or the section row) whose values the file
// carries negated; compared without regard to case.
bool IsReferenceColumn(const QString& name);

// `value` as written by version 015; a reference column's value is negated.
QString Encode(const QVariant& value, const TransferColumn& column, bool negate);
// The value for `column` of a token of a file of `version`; false with `error` when the token
// does not fit the column (a text for a number, a number out of range, a date that is none).
bool Decode(const TransferToken& token, const TransferColumn& column, int version, QVariant& value,
            QString& error);

} // namespace TransferValueCodec
