#pragma once
// Reads and writes a unit (COffer) in the offers database, or in the templates database, which
// holds the same tables: loading a unit with its sections, the unit list of an offer, saving
// the unit as a new offer, a new unit or in place of its stored row, saving it as a template,
// and deleting it.
// A save is all or nothing: the offer row, the unit row with its terms, the sections with their
// own rows, the extra price, glossary, junction and inspection rows are written in one
// transaction, and any failure rolls all of it back and tells the user; true only after the
// commit. Replacing a unit deletes its stored row, and with it (cascading keys) every row that
// depends on it, in the same transaction. Keys come from the inserts themselves.
// A load reads everything first and changes the unit only once the unit is complete; a failed
// load leaves the unit as it was.
// Borrows the application's sessions; UI thread only (a worker opens its own sessions).
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/COfferteRowAccessor.h"
#include "offer/OffertaSezioniRow.h"
#include "sections/core/CSectionAccessoryRecord.h"

#include <QString>
#include <functional>
#include <vector>

class CDBCmdBase;
class CDatabases;
class COffer;
class StoredSectionResults;
struct StoredUnit;

class COfferStore
{
public:
    // Told the step (0-100) and the text of the step (the section being saved).
    using Progress = std::function<void(int percent, const QString& text)>;

    explicit COfferStore(CDatabases& databases) : m_databases(databases) {}

    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    // Saves the unit into the offers database as its m_bNewOffer/m_bNewUnit flags say. A new
    // offer takes the unit's header, the current year and the next number (PROGR) of that year;
    // PROGRS stays as the user entered it. False (the user told) when nothing was written.
    bool Save(COffer& unit);
    // Saves `units` (at least one) as the units of one offer in one transaction, all or nothing:
    // the first unit's header is the offer's, written as Save writes it; the others follow in
    // that offer, as new units when the offer is new or they belong to another offer, else as
    // their m_bNewUnit flags say. On failure nothing is stored and every unit is as it was.
    bool SaveOffer(const std::vector<COffer*>& units);
    // The same into the templates database: a new template offer gets the next number of its
    // year, PROGRS "TMP" followed by it; the unit row carries no terms.
    bool SaveAsTemplate(COffer& unit);
    // Opens unit row `idRow` of offer `idOffer` (-1: the first unit of the offer) from the
    // database of the unit's template mode. `keepHeader` matters in template mode only: the
    // template's date, customer, reference, year and number are taken too. The loaded unit then
    // reads its structure prices and computes its design air mixtures.
    bool LoadUnit(COffer& unit, int idOffer, int idRow, bool keepHeader);
    // Builds the sections of template unit row `idRow`, with their accessories, into `unit`,
    // which holds no sections yet; each takes the catalogue data of the unit's own size. False
    // (the user told) when they cannot be read or built; the unit then holds no sections.
    bool LoadTemplateSections(COffer& unit, int idRow);
    // Rebuilds the unit's list of the units of its offer.
    bool LoadUnitList(COffer& unit);
    // Deletes the unit's stored row (and everything depending on it), closes the gap in the
    // places of the offer's units, deletes the offer with its last unit; reloads the list.
    bool DeleteUnit(COffer& unit);

private:
    // What a save gives the unit once it has committed.
    struct SavedKeys
    {
        COfferteRowAccessor header;   // with the offer's key, year and number
        int idRow = -1;
        int place = 1;                // POSMACCHINA
    };

    // Where a unit's row goes: a new offer (place 1), a new unit of the offer, or its stored row.
    struct Placement
    {
        bool newOffer = false;
        bool newUnit = false;
    };

    CDBCmdBase& DatabaseOf(bool templates) const;
    bool SaveInto(const std::vector<COffer*>& units, bool templates);
    static void AdoptKeys(COffer& unit, const SavedKeys& keys, bool templates);
    bool WriteUnits(const std::vector<COffer*>& units, CDBCmdBase& db, bool templates, std::vector<SavedKeys>& keys);
    bool WriteUnit(const COffer& unit, CDBCmdBase& db, bool templates, Placement placement, SavedKeys& keys);
    bool WriteHeader(const COffer& unit, CDBCmdBase& db, bool templates, SavedKeys& keys);
    bool UpdateHeader(CDBCmdBase& db, const COfferteRowAccessor& header);
    bool InsertHeader(CDBCmdBase& db, bool templates, COfferteRowAccessor& header);
    bool WriteRow(const COffer& unit, CDBCmdBase& db, bool templates, Placement placement, SavedKeys& keys);
    bool WriteSections(const COffer& unit, CDBCmdBase& db, int idRow);
    bool WriteExtras(const COffer& unit, CDBCmdBase& db, int idRow);
    // The unit's production info (panels and machinings), when it has production data.
    bool WriteProductionInfo(const COffer& unit, CDBCmdBase& db, int idRow);
    bool NextPlace(const COffer& unit, Placement placement, CDBCmdBase& db, int idOffer, int& place) const;
    bool ReadStored(const COffer& unit, CDBCmdBase& db, int idOffer, int idRow, bool keepHeader,
                    StoredUnit& stored);
    // Puts the units read into `unit` with its sections built; on failure the unit is as it was.
    bool AdoptLoaded(COffer& unit, StoredUnit& stored);
    bool ReadHeader(const COffer& unit, CDBCmdBase& db, int idOffer, bool keepHeader, COfferteRowAccessor& header);
    bool ReadRow(const COffer& unit, CDBCmdBase& db, int idOffer, int id, COfferteRigheRowAccessor& row);
    bool ReadUnitExtras(CDBCmdBase& db, int idRow, bool templates, StoredUnit& stored);
    bool ReadSections(CDBCmdBase& db, int idRow, StoredUnit& stored);
    bool BuildSections(COffer& unit, CDBCmdBase& db, const std::vector<OffertaSezioniRow>& rows,
                       const std::vector<CSectionAccessoryRecord>& accessoryRows,
                       const std::vector<OffertaSezioniRow>& partRows, const StoredSectionResults& results);
    void Step(int percent, const QString& text) const;
    static void TellChangedCatalogue(const COffer& unit);

    CDatabases& m_databases;
    Progress m_progress;
};
