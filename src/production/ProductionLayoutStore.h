#pragma once
// Stores a unit's production layout (StoredLayout) in the four layout tables of the offers
// database, keyed by the unit row, with bound parameters; takes it from the unit's sections and
// modules, and applies a stored one to them. Writes run inside the caller's transaction (the
// offer's save, which writes the panels in the same one); reads fill a fresh record. UI thread
// only.
#include "production/StoredLayout.h"

#include <QString>

class CDBCmdBase;
class COffer;
class UnitProductionData;

class ProductionLayoutStore
{
public:
    // The unit's former layout rows are removed, then `layout` is written. False with `error` at
    // the first failing statement.
    static bool Write(CDBCmdBase& db, int idOfferRighe, const StoredLayout& layout, QString& error);
    // The layout rows of unit row `idOfferRighe` into `out` (emptied first).
    static bool Read(CDBCmdBase& db, int idOfferRighe, StoredLayout& out, QString& error);
    // The layout of a panelised unit: its sections' production values, the omega profiles and
    // wall flags of its modules, and their dimensions when `modulesEdited`.
    static StoredLayout FromUnit(const COffer& unit, const UnitProductionData& data, bool modulesEdited);
    // Before the modules are built: the stored production values go to the sections when the
    // stored list matches the unit's section count; false (nothing changed) otherwise.
    static bool ApplyToSections(const StoredLayout& layout, COffer& unit);
    // After the modules were built: the stored dimensions (values above 0 only, except the
    // height and position), the stored omega profiles in place of the computed ones, and the
    // stored wall flags (a wall without panels loses its panels and profiles), the stored
    // reinforcements in place of the computed ones. All or nothing:
    // false, and the modules unchanged, when the stored rows do not fit the unit's modules
    // (another module count, a module or wall it does not have).
    static bool ApplyToModules(const StoredLayout& layout, UnitProductionData& data);

private:
    static bool Fits(const StoredLayout& layout, const UnitProductionData& data);
    static bool ReadSections(CDBCmdBase& db, int idOfferRighe, StoredLayout& out);
    static bool ReadModules(CDBCmdBase& db, int idOfferRighe, StoredLayout& out);
    static bool ReadOmegas(CDBCmdBase& db, int idOfferRighe, StoredLayout& out);
    static bool ReadWalls(CDBCmdBase& db, int idOfferRighe, StoredLayout& out);
    static bool WriteModuleRows(CDBCmdBase& db, int idOfferRighe, const StoredLayout& layout);
};
