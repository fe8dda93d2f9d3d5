#pragma once
// The production data a unit owns (its modules, walls, panels, profile and panel lists): the
// unit holds them through this interface so that they live and travel with it (loads swap them,
// a reset clears them) while the production code that fills them sits above the unit model.
// Implemented by UnitProductionData; UI thread only.
#include <QString>

#include <memory>
#include <optional>

class CDBCmdBase;
class COffer;

class IUnitProductionData
{
public:
    virtual ~IUnitProductionData() = default;

    // A deep copy (module lists, walls, panels, machinings, lists).
    virtual std::unique_ptr<IUnitProductionData> Clone() const = 0;
    // An empty object of the same kind, for a unit being loaded.
    virtual std::unique_ptr<IUnitProductionData> MakeEmpty() const = 0;
    // Back to a unit that was never panelised.
    virtual void Clear() = 0;
    // The unit's section list changed: the modules, which point at sections, are dropped (the
    // unit is no longer panelised); panel rows stored with the unit stay.
    virtual void SectionsChanged() = 0;
    // Whether the unit was panelised since it was built, loaded or changed.
    virtual bool IsPanelised() const = 0;
    // The outer length of the unit's casing, mm: how far its placed lines of modules reach, with
    // their frame profiles, from where the drawings start them (the technical compartment beside
    // the unit left out); empty while the modules were not divided from `unit` as it stands.
    virtual std::optional<double> CasingLength(const COffer& unit) const = 0;
    // The panel variables of the catalogue formulas (NPANNELLI, NTOTPANNELLI, LPANN, HPANN,
    // LENBAC, PROFBAC, NUMBAC) for the section at 1-based `position`, as the last panelisation
    // gave them (LPANN and HPANN 0: no formula stands on one panel); empty for another name and
    // while the unit is not panelised.
    virtual std::optional<double> GetPanelValue(const QString& name, int position) const = 0;
    // Whether the modules were divided from `unit` as it stands (the last panelisation still
    // describes it).
    virtual bool IsDividedFrom(const COffer& unit) const = 0;

    // Storage with the unit row `idOfferRighe` of the offers database. Save runs inside the
    // caller's transaction; Load reads into a copy and takes it only when every row was read.
    // Both false with `error` on a failure.
    virtual bool Save(CDBCmdBase& db, int idOfferRighe, QString& error) const = 0;
    virtual bool Load(CDBCmdBase& db, int idOfferRighe, QString& error) = 0;
};
