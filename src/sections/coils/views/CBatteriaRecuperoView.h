#pragma once
// The editing view of a run-around recovery coil in the section editor pane, in two columns:
// this coil (its side of the pair, inlet air, geometry, fin pitch, tube, fin, frame and rows)
// and the other coil of the pair. While the unit holds the partner the other column shows the
// partner, which is edited in its own view; a coil alone in its unit describes the other coil
// there itself, also by choosing the unit model whose face it has. The coil maker (only ZOD
// rates), provision only, the frost thermostat and, for series 88, the header sizes. Then the loop (glycol, liquid flow, minimum efficiency, tolerance), the summer
// case with the summer inlet air of both sides, and "Calcola", which rates the pair through the
// section; then the results of both coils. Any edit drops the pair's rating. Borrows the
// section, which outlives it. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/IPaneView.h"

#include "sections/coils/RecoveryUnitModels.h"

#include <QWidget>
#include <vector>

class CBatteriaRecuperoSect;
class IOvuDocument;
class CSelEdit;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;
struct RecoveryPartnerCoil;

class CBatteriaRecuperoView : public QWidget, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    // With `doc`, its edits mark the document modified and tell the views of its pair.
    explicit CBatteriaRecuperoView(CBatteriaRecuperoSect& section, QWidget* parent = nullptr, IOvuDocument* doc = nullptr);

    void StoreControls();
    void ShowSection();
    // The rating command: rates the pair and shows both coils, or the message of the refusal.
    void OnCalcola();

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    // The construction controls of one coil (one column of the view).
    struct Construction
    {
        QComboBox* geometry = nullptr;
        QComboBox* pitch = nullptr;
        QComboBox* tube = nullptr;
        QComboBox* fin = nullptr;
        QComboBox* frame = nullptr;
        QSpinBox* rows = nullptr;
    };
    // What one column shows and edits.
    struct CoilValues
    {
        int geometry = 0;
        double pitch = 0.0;
        int tubeChoice = -1;
        int finChoice = -1;
        int frame = 0;
        int rows = 0;
    };

    void BuildControls();
    QDoubleSpinBox* AddNumber(const char* name, double minimum, double maximum, int decimals);
    QComboBox* AddList(const char* name);
    QLabel* AddRow(int captionId, QWidget* own, QWidget* own2, QWidget* other, QWidget* other2);
    QCheckBox* AddCheck(const char* name, int textId);
    // The coil maker, the provision-only and thermostat boxes, the series-88 header sizes and
    // the Ecodesign warning.
    void BuildOptionControls();
    void ShowOptions();
    // The glycol kinds of the coil's series, the section's selected (else the first).
    void ShowGlycolKinds();
    // A maker comes with its own geometry list; the coils take its first geometry when theirs
    // is not in it.
    void OnMakerChanged();
    void OnOptionChanged();
    // "Calcola con fuori tutto": both coils of the pair fit the casing's free frame, rated at once.
    void OnOuterDimensions();
    QLabel* AddResult(const char* name, int captionId);
    Construction AddConstruction(const char* prefix, const char* otherPrefix, Construction& other);
    void FillLists(Construction& c, int geometry, double pitch);
    void ShowValues(Construction& c, const CoilValues& v);
    CoilValues ReadValues(const Construction& c) const;
    void ShowOther();
    RecoveryPartnerCoil ReadOther() const;
    void ShowResults();
    void OnEdited();
    void RefillAfterGeometry(Construction& c);
    // The fin (and pitch) the coil of that column can build.
    void ApplyFinRules(Construction& c);
    // The document is modified and the views of the pair show it again.
    void TellPair();
    // The unit model whose face the other coil has: the one chosen before, else the first that
    // fits, else the unit's own size.
    void SelectOtherModel();
    // A model chosen for the other coil gives it the model's face.
    void OnOtherModelChosen();

    CBatteriaRecuperoSect& m_section;
    IOvuDocument* m_pDoc = nullptr;
    bool m_bFilling = false;
    QGridLayout* m_pGrid = nullptr;
    int m_nRow = 0;
    QComboBox* m_pSide = nullptr;
    QDoubleSpinBox* m_pInletTemp = nullptr;
    QDoubleSpinBox* m_pInletRh = nullptr;
    QDoubleSpinBox* m_pOtherTemp = nullptr;
    QDoubleSpinBox* m_pOtherRh = nullptr;
    QDoubleSpinBox* m_pOtherFlow = nullptr;
    QDoubleSpinBox* m_pOtherBase = nullptr;
    QDoubleSpinBox* m_pOtherHeight = nullptr;
    QComboBox* m_pOtherModel = nullptr;
    std::vector<RecoveryUnitModel> m_models;
    Construction m_own;
    Construction m_other;
    CSelEdit* m_pGlycolKind = nullptr;
    QDoubleSpinBox* m_pGlycol = nullptr;
    QDoubleSpinBox* m_pLoopFlow = nullptr;
    QDoubleSpinBox* m_pMinEfficiency = nullptr;
    QComboBox* m_pTolerance = nullptr;
    QCheckBox* m_pSummer = nullptr;
    QDoubleSpinBox* m_pSummerTemp = nullptr;
    QDoubleSpinBox* m_pSummerRh = nullptr;
    QDoubleSpinBox* m_pOtherSummerTemp = nullptr;
    QDoubleSpinBox* m_pOtherSummerRh = nullptr;
    QComboBox* m_pMaker = nullptr;
    QCheckBox* m_pProvisionOnly = nullptr;
    QCheckBox* m_pThermostat = nullptr;
    QCheckBox* m_pOuterDimensions = nullptr;
    QLabel* m_pHeaderCaption = nullptr;
    QComboBox* m_pHeaderSize = nullptr;
    QComboBox* m_pOtherHeaderSize = nullptr;
    QLabel* m_pEcodesign = nullptr;
    QLabel* m_pMessage = nullptr;
    QLabel* m_pOwn = nullptr;
    QLabel* m_pPartner = nullptr;
};
