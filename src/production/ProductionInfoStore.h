#pragma once
// Stores the panels of a unit's walls with their machinings (OFFERTA_PANNELLI,
// OFFERTA_LAVORAZIONI_PANNELLI) and the omega profiles of its modules ([OFFERTE RIGHE - MODULI
// ESECUTIVO]), keyed by the unit row, with bound parameters. Writes run inside the caller's
// transaction (the offer's save) or in one transaction of their own; reads fill a fresh record
// that the caller swaps in only when every row was read and fits. UI thread only.
#include "production/StoredPanels.h"
#include "production/infoPannelliSezione.h"

#include <QString>
#include <vector>

class CDBCmdBase;
class UnitProductionData;

class ProductionInfoStore
{
public:
    static constexpr int kCodeChars = 50;   // OFFERTA_PANNELLI.codice

    // The panel rows `data` holds for unit row `idOfferRighe`: its modules' panels once they were
    // edited, else the rows read with the unit. Inside the caller's transaction; the unit's
    // former rows are removed first. False with `error` at the first failing statement.
    static bool Write(CDBCmdBase& db, int idOfferRighe, const UnitProductionData& data, QString& error);
    // Write in one transaction of its own; nothing changes when it fails.
    static bool Save(CDBCmdBase& db, int idOfferRighe, const UnitProductionData& data, QString& error);
    // The panel rows of unit row `idOfferRighe` into `out` (emptied first).
    static bool Read(CDBCmdBase& db, int idOfferRighe, StoredPanels& out, QString& error);
    // The modules with their walls' panels replaced by the stored ones; false with `error`, and
    // `modules` unchanged, when a row names a module, wall or panel the unit does not have.
    static bool Apply(const StoredPanels& stored, std::vector<infoPannelliSezione>& modules, QString& error);
    // The stored form of the modules' panels (what Write stores once they were edited); with
    // `findSections` each row names the section under its panel, else none (-1).
    static StoredPanels FromModules(const std::vector<infoPannelliSezione>& modules, bool findSections = true);

private:
    static bool InsertPanel(CDBCmdBase& db, int idOfferRighe, const StoredPanel& row, int panelIndex, QString& error);
    static bool ReadPanels(CDBCmdBase& db, int idOfferRighe, StoredPanels& out, QString& error);
    static bool ReadMachinings(CDBCmdBase& db, int idOfferRighe, StoredPanels& out, QString& error);
};
