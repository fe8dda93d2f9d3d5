#pragma once
// Storage of the inner parts a section owns (a mixing box's further dampers): each part has an
// OFFERTA_SEZIONI row of its own (Crea 1) that names its owner's row (IDSEZOWNER) and its part
// number (PARTE), so that a load finds the parts by their owner and never by key arithmetic.
// The part's accessories and own rows hang on its row as a section's do. Runs inside the
// caller's save or load; UI thread only.
#include "offer/OffertaSezioniRow.h"
#include "sections/core/CSectionAccessoryRecord.h"

#include <QString>
#include <vector>

class CBaseSect;
class CDBCmdBase;
class StoredSectionResults;

class NestedPartStore
{
public:
    // Writes the parts of `owner`, whose row `idSezOwner` at `posizione` of unit row `idRow` is
    // written; false at the first failing statement (the caller rolls back).
    static bool Write(const CBaseSect& owner, int idRow, int idSezOwner, short posizione, CDBCmdBase& db);
    // Checks that every part row names a section row of the unit; false with `error` naming the
    // stored part otherwise.
    static bool CheckOwners(const std::vector<OffertaSezioniRow>& sections, const std::vector<OffertaSezioniRow>& parts,
                            QString& error);
    // Loads the parts stored under `idSezOwner` into `owner`'s parts of the same numbers, each
    // with its stored result from the unit's `results`; false with `error` when a stored part has
    // no counterpart in the owner or its rows cannot be read.
    static bool Load(CBaseSect& owner, int idSezOwner, const std::vector<OffertaSezioniRow>& parts,
                     const std::vector<CSectionAccessoryRecord>& accessoryRows, const StoredSectionResults& results,
                     CDBCmdBase& db, QString& error);

private:
    static CBaseSect* FindPart(const CBaseSect& owner, int number);
};
