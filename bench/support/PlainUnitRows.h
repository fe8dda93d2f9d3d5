#pragma once
// The irreducible database work of a unit's load and save: the rows one stored unit holds in
// the offers database (offer row, unit list, unit row, sections, accessory values, extra
// prices, glossary lines, junctions, inspections, the coil and fan sections' own rows), read
// by key into plain values and inserted
// again as a new unit, with prepared statements of the SQLite C API and nothing else.
#include "support/PlainSqlite.h"

#include <vector>

struct PlainUnitRows
{
    PlainRow header;
    std::vector<PlainRow> unitList;
    PlainRow unit;
    // The section, accessory, extra price, glossary, junction, inspection, coil and fan rows, per table.
    std::vector<std::vector<PlainRow>> tables;
};

namespace PlainUnitStore {

// Reads unit row `idRow` of offer `idOffer` with everything stored for it; false on a failed
// statement or a missing row.
bool Read(PlainSqlite& db, int idOffer, int idRow, PlainUnitRows& rows);
// Inserts the offer row of `rows` as a new offer (its key and number new); the new key, -1 on failure.
sqlite3_int64 InsertHeader(PlainSqlite& db, const PlainUnitRows& rows, int number);
// Inserts `rows` as a new unit of offer `idOffer` (every key new, the references following
// them), in the caller's transaction.
bool Insert(PlainSqlite& db, sqlite3_int64 idOffer, const PlainUnitRows& rows);

} // namespace PlainUnitStore
