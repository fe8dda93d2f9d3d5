#pragma once
// The production data of one unit: its modules (rebuilt by every panelisation), the fixed
// module dimensions of an edited production layout, the panel list, the frame-profile cut list
// and quantity summary, the unit's merged base-frame list, and the panel rows and production
// layout stored with the unit that a production session applies to its sections and modules. Owned by the unit (COffer) through
// IUnitProductionData; filled by UnitPanelisation. A plain value; UI thread only.
#include "offer/IUnitProductionData.h"
#include "production/CSortingBasamentoArray.h"
#include "production/DivisionInputs.h"
#include "production/PannelliDim.h"
#include "production/ProfiliDim.h"
#include "production/StoredLayout.h"
#include "production/StoredPanels.h"
#include "production/infoPannelliSezione.h"

#include <vector>

class COffer;

class UnitProductionData : public IUnitProductionData
{
public:
    // Drip-tray pieces: the longest and the deepest one piece may be, mm.
    static constexpr int kTrayMaxLength = 2300;
    static constexpr int kTrayMaxDepth = 1500;
    static constexpr int kTrayEndAllowance = 40;    // mm of the tray length that no piece counts

    std::unique_ptr<IUnitProductionData> Clone() const override;
    std::unique_ptr<IUnitProductionData> MakeEmpty() const override;
    void Clear() override;
    void SectionsChanged() override;
    bool IsPanelised() const override { return m_bPanelised; }
    std::optional<double> CasingLength(const COffer& unit) const override;
    std::optional<double> GetPanelValue(const QString& name, int position) const override;
    bool Save(CDBCmdBase& db, int idOfferRighe, QString& error) const override;
    bool Load(CDBCmdBase& db, int idOfferRighe, QString& error) override;

    // The unit's production data, made when it has none yet.
    static UnitProductionData& Of(COffer& unit);
    // The unit's production data; null when it has none.
    static const UnitProductionData* Find(const COffer& unit);

    void SetPanelised(bool panelised) { m_bPanelised = panelised; }
    // Notes what the module division just read of `unit`; the modules describe the unit while
    // it reads the same (IsDividedFrom).
    void NoteDivision(const COffer& unit);
    void ForgetDivision() { m_bDivided = false; }   // while the modules are divided anew
    bool IsDividedFrom(const COffer& unit) const override;
    // The modules hold their sections' drawing records (a costing's panelisation leaves them
    // out: UnitPanelisation::CompleteDrawingRecords adds them before anything is drawn).
    bool HasDrawingRecords() const { return m_bDrawingRecords; }
    void SetDrawingRecords(bool present) { m_bDrawingRecords = present; }
    // Fixes the module dimensions as they stand (edited in production mode, or taken from the
    // stored layout): the later panelisations keep them while the unit has as many modules.
    void FixModuleLayout();
    void ReleaseModuleLayout();
    // The casing values the formula variables answer (mm), kept at each panelisation.
    void SetCasingValues(double clearance, double doublePanelThickness);

    std::vector<infoPannelliSezione> modules;
    std::vector<infoPannelliSezione> fixedModules;   // module dimensions of an edited layout
    bool layoutFixed = false;                        // the production layout is fixed
    std::vector<PannelliDim> panelList;
    std::vector<ProfiliDim> cutList;                 // one line per piece length, kind and code
    std::vector<ProfiliDim> summary;                 // one line per kind and code
    CSortingBasamentoArray baseFrameList;            // the unit's, merged over its modules
    StoredPanels stored;                             // panel rows read with the unit
    StoredLayout layout;                             // production layout: as read, or as last taken in production mode
    bool modulesEdited = false;                      // module dimensions were edited (or stored edited)
    bool layoutAsked = false;                        // the engineer chose whether to take the stored layout
    bool layoutSaved = true;                         // the layout as it stands is the one stored with the unit
    bool omegasEdited = false;                       // the omega profiles were edited (or taken from the stored layout)
    bool reinforcementsEdited = false;               // the base-frame reinforcements were edited (or taken as stored)
    double returnLength = 0.0;                       // stacked unit: length of the return part, mm
    double trayLength = 0.0;                         // drip tray under the coils, mm
    double trayDepth = 0.0;

private:
    int PanelsOfSection(int position) const;
    int TotalPanels() const;

    bool m_bPanelised = false;
    bool m_bDivided = false;
    DivisionInputs m_divided;   // what the last module division read
    bool m_bDrawingRecords = false;
    double m_dClearance = 0.0;
    double m_dDoublePanel = 0.0;
};
