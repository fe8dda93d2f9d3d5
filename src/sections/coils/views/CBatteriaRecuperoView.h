#pragma once
// The editing view of a run-around recovery coil in the section editor pane: the coil's side of
// the pair (supply or exhaust air), its inlet air, geometry, fin pitch and rows, the loop (glycol,
// liquid flow, minimum efficiency, tolerance, summer case) and "Calcola", which rates the pair
// through the section; then the results of this coil and of its partner. Any edit drops the
// pair's rating. Borrows the section, which outlives it. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/IPaneView.h"

#include <QWidget>

class CBatteriaRecuperoSect;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;

class CBatteriaRecuperoView : public QWidget, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    explicit CBatteriaRecuperoView(CBatteriaRecuperoSect& section, QWidget* parent = nullptr);

    void StoreControls();
    void ShowSection();
    // The rating command: rates the pair and shows both coils, or the message of the refusal.
    void OnCalcola();

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    void BuildControls();
    QDoubleSpinBox* AddNumber(const char* name, double minimum, double maximum, int decimals);
    void AddRow(int captionId, QWidget* first, QWidget* second = nullptr);
    QLabel* AddResult(const char* name, int captionId);
    void ShowResults();
    void OnEdited();

    CBatteriaRecuperoSect& m_section;
    bool m_bFilling = false;
    QGridLayout* m_pGrid = nullptr;
    int m_nRow = 0;
    QComboBox* m_pSide = nullptr;
    QComboBox* m_pGeometry = nullptr;
    QComboBox* m_pPitch = nullptr;
    QSpinBox* m_pRows = nullptr;
    QDoubleSpinBox* m_pInletTemp = nullptr;
    QDoubleSpinBox* m_pInletRh = nullptr;
    QDoubleSpinBox* m_pGlycol = nullptr;
    QDoubleSpinBox* m_pLoopFlow = nullptr;
    QDoubleSpinBox* m_pMinEfficiency = nullptr;
    QComboBox* m_pTolerance = nullptr;
    QCheckBox* m_pSummer = nullptr;
    QDoubleSpinBox* m_pSummerTemp = nullptr;
    QDoubleSpinBox* m_pSummerRh = nullptr;
    QLabel* m_pMessage = nullptr;
    QLabel* m_pOwn = nullptr;
    QLabel* m_pPartner = nullptr;
};
