#pragma once
// Germicidal (UV) tunnel section: a casing section carrying a row of UV-C lamp modules, those
// that SEZIONI_GERMICIDE lists with TIPO 1 for the unit's size (sizes 1 to 12 only). Its
// length is 1200 mm plus two corners; it weighs its sheet metal and its lamps, has no pressure
// drop and prices its lamp control board, its door switch and its modules. Only its accessories
// are stored. Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "sections/core/GermicidalLamp.h"

class CTunnelSect : public CBaseSectGrid
{
public:
    static constexpr int kTunnelLamps = 1;           // TIPO of the tunnel's lamp modules
    static constexpr int kNotOfferedTextId = 167950; // "not offered for this unit size"
    static constexpr int kBoardAccessory = 246;      // 666: with the lamp control board
    static constexpr int kWithBoard = 666;

    explicit CTunnelSect(ISectionUnit* unit);
    int GetAccessoryCount() const override { return 1; }

    // The base data, then the lamp modules of the unit's size; without them the tunnel stays in
    // the unit, not valid, with the reason in GetTunnelError() (and, above size 12, the view's
    // message text 167950).
    bool LoadCatalogData() override;
    // 1200 mm plus two corners of the series; -1 without catalogue data.
    double GetLength() const override;
    // Its door gives access unless the tunnel stands at a module split.
    bool HasInspectionAccess(int) const override { return !IsAtModuleSplit(); }
    // Its UV lamps in the production drawing, 150 mm plus the series' lamp offset into it.
    void AddProductionEntities(IPanelModule& module) override;
    // Sheet metal plus the lamps; 0 while not valid.
    double GetWeight() override;
    double GetPressureDrop() override { return IsValid() ? 0.0 : -1.0; }
    // LP1 (450 mm) and TF (1 before a panel-and-bag or absolute filter), then the base.
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    // The lamp texts, in the print language: 1 (modules), 2, 3 (the board), 5043 to 5049.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // The control board (TUNNELSCHEDA2/16 for more than one module, 1/8 else), the door switch
    // ACC06, the modules ("lamp code-machine id", one per module) and the internal carpentry.
    void BuildPriceItems() override;

    // The base divisions; with its panel flag the division offset is the tunnel's 300 mm door
    // panel; then the door reinforcements of 580 mm, with no end profile.
    void CalcPanelDivisions(IPanelModule& module) override;
    bool DividesPiece(int piece) const override;
    // Every panel of the door-side wall as long as the door panel gets the door mark 2.
    void MarkModulePanels(IPanelModule& module) override;
    static constexpr double kDoorPanelLength = 300.0;       // mm
    static constexpr double kReinforcementLength = 580.0;   // mm

    const GermicidalLamp& GetLamps() const { return m_lamps; }
    const QString& GetTunnelError() const { return m_strTunnelError; }
    int GetMessageTextId() const { return m_nMessageTextId; }   // 0 or kNotOfferedTextId
    static QString BoardCode(int lampCount);
    static QString ModuleCode(const QString& lampCode, int machineId);

private:
    GermicidalLamp m_lamps;
    QString m_strTunnelError;
};
