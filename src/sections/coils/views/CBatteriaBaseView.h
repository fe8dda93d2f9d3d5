#pragma once
// The editing view of a coil rated by the coil rater in the section editor pane (water heating
// and cooling coils; condensing and direct-expansion coils with their saturation side): the coil's
// inputs (selection mode, geometry, fin pitch, tube, fin, frame, drop eliminator, inlet air,
// target, liquid, circuits, finned size, options), the "Calcola" command that rates it through
// the section, and the results of the last accepted rating. The lists and their rules are
// CoilGeometryLists; the rating and its messages are the section's. Any edit drops the rating
// until the next one. Hidden, it stores its controls; shown, it reloads them. Borrows the section
// and the engine, which outlive it. UI thread only.
#include "sections/coils/CoilSectionRow.h"
#include "sections/coils/TwoPhaseSide.h"
#include "sections/coils/CoilChoice.h"
#include "ui/CDocView.h"
#include "ui/views/IPaneView.h"

#include <QWidget>
#include <optional>

class CBatteriaSect;
class CCoilSaturationPanel;
class IOvuDocument;
class ICoilRatingEngine;
class CSelEdit;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;

class CBatteriaBaseView : public QWidget, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    // `idValuta`: the offer's currency (VALUTE key) for the coil price.
    CBatteriaBaseView(CBatteriaSect& section, const ICoilRatingEngine& engine, int idValuta, QWidget* parent = nullptr);

    // Takes the controls into the section (its rating is dropped when an input changed).
    void StoreControls();
    // Shows the section's inputs and results.
    void ShowSection();
    // The rating command of the "Calcola" button.
    void OnCalcola();
    // The "?" command: the coil takes the air that reached it at the unit's last air treatment
    // as its design inlet (a cooling coil its check inlet too) and the treatment's target; a
    // coil that was rated is rated again. Without a treatment pass it says so.
    void OnDesignPoints();
    // The document whose fan views hear when the coil's drop may have changed (its rating
    // dropped or made again, its drop eliminator changed); none in a view without a document.
    void SetDocument(IOvuDocument* doc) { m_pDoc = doc; }

    static constexpr int kTextNoTreatment = 47524;

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

signals:
    // A design rating ran (accepted or not): what depends on the coil as built follows it.
    void Rated();

private:
    void BuildControls();
    // The section's row with the inputs the controls hold.
    CoilSectionRow RowFromControls() const;
    // Hides a result label and its caption (the label to its left in the grid).
    void HideResult(QLabel* result);
    QComboBox* AddList(const char* name);
    // A drop-down list of fixed choices, each added with its item data.
    CSelEdit* AddChoiceList(const char* name);
    QDoubleSpinBox* AddNumber(const char* name, double minimum, double maximum, int decimals);
    QLabel* AddResult(const char* name);
    QCheckBox* AddCheck(const char* name, const QString& text);
    void FillFixedLists();
    void FillCoilLists(const CoilChoice& choice);
    CoilChoice CurrentChoice() const;
    // `choice` with the tube its refrigerant needs (makers of list 1) and the fins its pitch and
    // tube need.
    CoilChoice WithRules(CoilChoice choice) const;
    void OnGeometryChanged();
    void OnFinOrTubeChanged();
    void OnSelectionModeChanged();
    void OnInputEdited();
    void ShowResults();
    void ShowMessage();
    void SetManualControlsVisible(bool visible);
    // Condensing and direct-expansion coils: the saturation side in place of the water controls.
    void AddSaturationPanel();
    // The fans of the coil's part must overcome another drop (HINT_FAN_CHANGED for its part).
    void TellFans();
    // "Calcola con fuori tutto" ticked or cleared: the face edits follow and the coil is rated.
    void OnOverallToggled();

    CBatteriaSect& m_section;
    const ICoilRatingEngine& m_engine;
    int m_nIdValuta = 0;
    bool m_bFilling = false;
    // What the controls showed when the section was last shown or stored.
    struct Shown
    {
        CoilSectionRow row;
        double target = 0.0;
        std::optional<TwoPhaseSide> saturation;
    };
    Shown m_shown;

    QLabel* m_pTitle = nullptr;
    QLabel* m_pMessage = nullptr;
    QComboBox* m_pMake = nullptr;
    QComboBox* m_pLiquidType = nullptr;
    QPushButton* m_pDesignPoints = nullptr;
    IOvuDocument* m_pDoc = nullptr;
    QComboBox* m_pSelectionMode = nullptr;
    QComboBox* m_pGeometry = nullptr;
    QComboBox* m_pPitch = nullptr;
    QComboBox* m_pTube = nullptr;
    QComboBox* m_pFin = nullptr;
    QComboBox* m_pFrame = nullptr;
    QComboBox* m_pEliminator = nullptr;
    QComboBox* m_pBends = nullptr;
    CSelEdit* m_pHumidityForm = nullptr;
    CSelEdit* m_pTarget = nullptr;
    QComboBox* m_pGlycolType = nullptr;
    QComboBox* m_pLiquidForm = nullptr;
    QComboBox* m_pCircuitMode = nullptr;
    QDoubleSpinBox* m_pInletTemp = nullptr;
    QDoubleSpinBox* m_pInletHumidity = nullptr;
    QDoubleSpinBox* m_pTargetValue = nullptr;
    QDoubleSpinBox* m_pGlycol = nullptr;
    QDoubleSpinBox* m_pLiquidIn = nullptr;
    QDoubleSpinBox* m_pLiquidValue = nullptr;
    QDoubleSpinBox* m_pCircuitValue = nullptr;
    QDoubleSpinBox* m_pLength = nullptr;
    QDoubleSpinBox* m_pHeight = nullptr;
    QCheckBox* m_pProvision = nullptr;
    QCheckBox* m_pGermicidal = nullptr;
    QCheckBox* m_pMasterStick = nullptr;
    QCheckBox* m_pOverall = nullptr;
    QPushButton* m_pRate = nullptr;
    QLabel* m_pDesignation = nullptr;
    QLabel* m_pRows = nullptr;
    QLabel* m_pCapacity = nullptr;
    QLabel* m_pOutletTemp = nullptr;
    QLabel* m_pOutletHumidity = nullptr;
    QLabel* m_pFaceVelocity = nullptr;
    QLabel* m_pAirDrop = nullptr;
    QLabel* m_pDryAirDrop = nullptr;
    QLabel* m_pLiquidOut = nullptr;
    QLabel* m_pLiquidVelocity = nullptr;
    QLabel* m_pLiquidFlow = nullptr;
    QLabel* m_pLiquidDrop = nullptr;
    QLabel* m_pSurface = nullptr;
    QLabel* m_pSensibleRatio = nullptr;
    QLabel* m_pPrice = nullptr;
    QLabel* m_pConnection = nullptr;
    QGridLayout* m_pGrid = nullptr;
    int m_nGridRow = 0;
    CCoilSaturationPanel* m_pSaturation = nullptr;   // condensing and direct-expansion coils only
};
