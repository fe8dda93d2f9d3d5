#pragma once
// Filling the start-up tables (StartupTables.h) and the parameter maps from an open catalogue
// session and price session. Each loader replaces its table only when its source is complete;
// otherwise it appends a line to `problems` naming the table and leaves the table as it was.
#include "data/LookupRecordset.h"
#include "data/PriceRow.h"

#include <QStringList>
#include <functional>

class CDBCmdBase;

namespace StartupTablesLoader {

// The text of a text id in the interface language.
using TextOf = std::function<QString(int id)>;

// ATTENUAZIONI_SEZ in IDATT order: exactly 59 rows of columns 1 to 10 (fewer is a problem).
bool LoadSectionAttenuations(CDBCmdBase& catalogue, QStringList& problems);
// ATTENUAZIONI with TIPOCOMP 1 in SUBTIPO order: 9 rows of the eight band columns.
bool LoadSilencerAttenuations(CDBCmdBase& catalogue, QStringList& problems);
// SCONTI: the first row's 40 columns.
bool LoadDiscounts(CDBCmdBase& prices, QStringList& problems);
// SEZIONI: one row per kind (at most 40), kept even when kinds are absent (they are found by
// kind, so the others stay right); false when any kind 1 to 38 is absent.
bool LoadSectionConfig(CDBCmdBase& catalogue, QStringList& problems);
// The 26 sheet-metal entries from the price list; a missing code leaves its entry as it was
// and is named in `missing` (not an error: the pricing of that sheet stays invalid).
void LoadSheetMetalPrices(const LookupRecordset<PriceRow>& prices, QStringList& missing);
// [VALORI STANDARD]: each row's key (column 2) takes the number of column 3 in
// g_mapParamNumber, replacing a seeded or earlier value.
bool LoadStandardValues(CDBCmdBase& catalogue, QStringList& problems);
// [APPLICAZIONI UTA] in ORDINE order; the display text is textOf(IDDESCR), "ERR#" when the
// row names no text.
bool LoadUnitApplications(CDBCmdBase& catalogue, const TextOf& textOf, QStringList& problems);

} // namespace StartupTablesLoader
