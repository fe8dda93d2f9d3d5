#pragma once
// A demo offer written straight into an offers archive for the exchange tests: several units,
// a section row of every kind table the transfer carries, accessories, extra prices, glossary
// lines, junctions and inspections, and texts with quotes, commas, accents, line breaks and
// inch marks, null values and extreme numbers.
#include <QString>
#include <QVariantMap>

class CDBCmdBase;

namespace DemoTransferOffer {

// Inserts a row; the key it was given (0 for a table without key), -1 on failure.
qint64 Insert(CDBCmdBase& db, const QString& table, const QVariantMap& values, const QString& key);
// Writes the offer with `units` units of `sectionsPerUnit` sections each (at least 11, one per
// kind table); its key, -1 on failure.
qint64 Write(CDBCmdBase& db, int units, int sectionsPerUnit, int progr = 57);

} // namespace DemoTransferOffer
