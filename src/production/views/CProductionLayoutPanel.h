#pragma once
// The production control panel's layout part, below the module tree of the production pane:
// the display switches of the production drawing (plan, title block, offer dimensions,
// technical compartment only, the four layer switches, the wall shown, the dimension text
// height with its apply button), the section grid (each section's production length, height
// and offsets), the omega grid (the omega profiles of the shown wall of every module), and the
// commands "Lunghezze standard", "Omega standard", "Elimina omega", "Ricalcolo struttura",
// "Salva info esecutivo" and "Carica info esecutivo" with the switches "Sposta omega adiacenti"
// and "Ricalcolo automatico struttura". An omega row edited with automatic recalculation moves
// the profile (and, with the first switch, its neighbours) at once; without it, and for section
// rows, the edit waits for "Ricalcolo struttura". "Rinforzi basamento" shows the base frame on
// the floor face and the reinforcement grid (each module's reinforcements, edited in place,
// "Elimina rinforzo") instead of the omega grid. Leaving production mode with an unsaved
// layout asks whether to save it. "Mostra quote preventivo" shows the two dimension layers and
// locks their switches; cleared, it hides both layers and frees the switches. UI thread only.
#include "production/ProductionDisplayHint.h"
#include "production/ProductionLayoutEdit.h"

#include <QWidget>

#include <functional>

class CDBCmdBase;
class COffer;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QPushButton;
class QTableWidget;

class CProductionLayoutPanel : public QWidget
{
    Q_OBJECT
public:
    // Layer switches: the mode the drawing's layer message carries, and the layer it shows or hides.
    // The item data of an omega row's first cell: where the profile stands (wall 1..6).
    static constexpr int kModuleRole = Qt::UserRole;
    static constexpr int kWallRole = Qt::UserRole + 1;
    static constexpr int kIndexRole = Qt::UserRole + 2;
    static constexpr int kOmegaRole = Qt::UserRole + 3;   // the row's place among ProductionLayoutEdit::OmegaRows
    enum OmegaColumn { kOmegaModule, kOmegaWall, kOmegaX, kOmegaY, kOmegaLength, kOmegaHorizontal, kOmegaCut };
    enum SectionColumn { kSectionName, kSectionLength, kSectionHeight, kSectionOffsetX, kSectionOffsetY };
    enum ReinforcementColumn { kBarModule, kBarX, kBarY, kBarLength, kBarHorizontal };
    enum LayerMode { kLayerOmega = 0, kLayerPanelDimensions = 1, kLayerDimensions = 2, kLayerOmegaProfiles = 3 };
    static constexpr int kTextSaveQuestion = 13460;

    struct Hooks
    {
        std::function<COffer*()> unit;
        std::function<CDBCmdBase*()> offersDatabase;
        std::function<void()> layoutChanged;                           // the modules changed: redraw, refresh
        // the drawing shows the switches
        std::function<void(ProductionDisplayHint display)> display;
        // the scale of the title area's table blocks (0: not scaled), sent when it changed
        std::function<void(int scale)> tableScale;
        std::function<void(int mode, bool shown)> layer;               // a layer switch
        // the omega of the current grid row (wall 1..6), for the drawing to select
        std::function<void(int module, int wall, int index)> omegaPicked;
    };

    explicit CProductionLayoutPanel(Hooks hooks, QWidget* parent = nullptr);
    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Entering production mode: the grids filled from the unit, the switches at their start,
    // the dimension text height by the unit.
    void Activate();
    // Leaving production mode: asks whether to store an edited layout that was not saved.
    void Deactivate();
    void FillGrids();

    // The display value of the switches: plan + 1000 x title block (+ 10000 technical
    // compartment only) in the high 16 bits, the wall index in the low 16 bits.
    int DisplayValue() const;

    bool RecalcStructure();
    // "Applica modifiche lunghezza": enabled by a length typed into the section grid, for the
    // module of that section.
    bool ApplyLengthChanges();
    bool StandardOmegas();
    bool StandardLengths();
    bool DeleteCurrentOmega();
    bool DeleteCurrentReinforcement();
    // The reinforcement edit: the floor face shows the base frame, the reinforcement grid
    // stands in place of the omega grid.
    void SetReinforcementEdit(bool on);
    bool SaveLayout();
    bool LoadLayout();

    QTableWidget* SectionGrid() const { return m_pSections; }
    QTableWidget* OmegaGrid() const { return m_pOmegas; }
    QTableWidget* ReinforcementGrid() const { return m_pBars; }

private:
    QCheckBox* AddCheck(const char* name, int textId, const char* fallback);
    QPushButton* AddButton(const char* name, int textId, const char* fallback);
    void BuildGrids();
    void ConnectControls();
    void ApplyDisplayOptions();
    void FillSectionGrid();
    void FillOmegaGrid();
    void FillReinforcementGrid();
    void ShowReinforcementGrid(bool shown);
    void OnReinforcementCellChanged(int row);
    std::vector<ProductionLayoutEdit::SectionRow> ReadSectionGrid() const;
    // The omega of grid row `row` as the grid shows it; false for a row without its tags.
    bool ReadOmegaRow(int row, ProductionLayoutEdit::OmegaRow& out) const;
    std::vector<ProductionLayoutEdit::OmegaRow> ReadOmegaGrid() const;
    void OnOmegaCellChanged(int row);
    void OnSectionCellChanged(int row, int column);
    // After an edit: grids refilled, the caller told; `error` shown when the edit failed.
    bool Finish(bool done, const QString& error);
    int ShownWall() const;   // 1..6

    Hooks m_hooks;
    QCheckBox* m_pPlan = nullptr;
    QCheckBox* m_pTitleBlock = nullptr;
    QCheckBox* m_pOfferDimensions = nullptr;
    QCheckBox* m_pTechOnly = nullptr;
    QCheckBox* m_pLayerDimensions = nullptr;
    QCheckBox* m_pLayerPanelDimensions = nullptr;
    QCheckBox* m_pLayerOmegaProfiles = nullptr;
    QCheckBox* m_pLayerOmega = nullptr;
    QCheckBox* m_pMoveAdjacent = nullptr;
    QCheckBox* m_pAutoRecalc = nullptr;
    QComboBox* m_pWall = nullptr;
    QDoubleSpinBox* m_pTextHeight = nullptr;
    QSpinBox* m_pTableScale = nullptr;
    int m_nSentTableScale = 0;            // the table-block scale the drawing was last given
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pStandardLengths = nullptr;
    QPushButton* m_pStandardOmegas = nullptr;
    QPushButton* m_pDeleteOmega = nullptr;
    QPushButton* m_pDeleteBar = nullptr;
    QCheckBox* m_pBaseFrame = nullptr;
    QPushButton* m_pRecalc = nullptr;
    QPushButton* m_pApplyLengths = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pLoad = nullptr;
    QTableWidget* m_pSections = nullptr;
    QTableWidget* m_pOmegas = nullptr;
    QTableWidget* m_pBars = nullptr;
    bool m_bFilling = false;          // the grids are being filled: their edits are not the user's
    bool m_bOmegasChanged = false;    // omega rows edited and not applied yet
    int m_nLengthModule = -1;         // the module of the section whose length was typed, -1 none
};
