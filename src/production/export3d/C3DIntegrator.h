#pragma once
// The 3D engine through which the export builds the model of a unit: the export options, the
// module table and the operations the driver calls, in this order: begin the unit, open the
// unit assembly, one assembly per module with its frame, the base frame under the modules on
// the ground, the omega profiles, the panels, the sheet-metal parts and the components of every
// section, and end the unit. Operations answer 0 for success or a code of their own; the driver
// (ExportUnit) turns a failure into the message the user sees. An engine (C3DStepIntegrator)
// implements the operations. One integrator per export; UI thread.
#include "production/export3d/MyModule.h"

#include <QString>
#include <set>
#include <vector>

class COffer;
class CBaseSect;
struct CQuotaLamiera;
class WorkFeedback;
class CDBCmdBase;

struct Export3DOptions
{
    bool sheetMetal = true;           // "Assembla lamiere"
    bool components = true;           // "Assembla componenti"
    bool simplified = true;           // "Usa modelli semplificati"
    bool panels = true;               // "Assembla pannelli"
    bool omegas = true;               // "Assembla Omega"
    bool machineSheetMetal = true;    // "Crea lavorazioni su lamiere"
    bool machinePanels = true;        // "Crea lavorazioni su pannelli"
    bool machineProfiles = true;      // "Crea lavorazioni su profili_"
    bool baseFrame = false;           // "Assembla basamento"
};

// One placed sheet-metal part of a section: its record, its place in the module (mm) and its
// orientation (family ORIZ 0..2 and code, ROTY for family 2).
struct PlacedSheetPart
{
    const CQuotaLamiera* part = nullptr;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double rotX = 0.0;     // the catalogue's rotations; the orientation takes ROTY (family 2)
    double rotY = 0.0;
    double rotZ = 0.0;
    int number = 0;        // the part's placement number within its section, from 0
    int family = 0;
    int code = 0;
};

struct Export3DResult
{
    bool written = false;
    bool cancelled = false;
    QString message;       // what went wrong, empty when written or cancelled
};

class C3DIntegrator
{
public:
    static constexpr int kOk = 0;

    virtual ~C3DIntegrator() = default;

    Export3DOptions options;
    int chosenModule = -1;                 // 0-based; -1 the complete unit
    std::vector<MyModule> modules;         // every module of the unit, whatever was chosen
    CDBCmdBase* catalogue = nullptr;       // where the sections' parts are placed ([assembly info]); borrowed

    // The export driver: fills the module table from the unit's panelisation and calls the
    // operations; steps and Cancel go through `feedback` (may be null).
    Export3DResult ExportUnit(COffer& unit, WorkFeedback* feedback);

    // Builds the module table of `unit` (its panelisation must be done).
    static std::vector<MyModule> ModuleTable(const COffer& unit);
    // A panel thickness code as mm: 1 35, 2 50, 3 25, 4 60, any other 30.
    static double PanelThickness(int code);

    virtual int BeginUnit() = 0;
    // Ends the unit; with `commit` the model is written, otherwise it is dropped.
    virtual int EndUnit(bool commit, QString& error) = 0;
    virtual int OpenUnitAssembly(const QString& unitName) = 0;
    virtual int BuildModuleAssembly(int moduleIndex) = 0;
    virtual int BuildUnitBase(int moduleIndex) = 0;
    virtual int AddOmegaProfiles(int moduleIndex) = 0;
    virtual int AddPanels(int moduleIndex) = 0;
    virtual int AddPlacedPart(int moduleIndex, const PlacedSheetPart& placed) = 0;
    // The components of `section`, which starts `offset` mm after the module's inner start.
    virtual int AddSectionComponents(int moduleIndex, const CBaseSect& section, double offset) = 0;
    // What an operation's answer `code` means, for the user.
    virtual QString ErrorText(int code) const;

private:
    // The sheet-metal parts and the components of the module's sections; what went wrong, empty
    // when nothing did.
    QString AddSections(int moduleIndex);
    // The sheet-metal parts of `section` that the catalogue places in the 3D model (a piece whose
    // placement cannot be read is left out); false, with `error`, when the engine fails.
    bool PlaceSectionParts(int moduleIndex, CBaseSect& section, double offset, QString& error);

    double m_halfDoublePanel = 0.0;        // mm, of the unit being exported
    std::set<const CBaseSect*> m_componentsBuilt;   // the sections whose components the model holds
};
