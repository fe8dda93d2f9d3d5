#pragma once
// The editing view of an electric heater in the section editor pane: the heaters of the unit
// size (power and stages), the inlet air, and what the section computes (power, stages,
// temperature rise, outlet air). Choosing a heater or pressing "Calcola" computes the section;
// "?" takes the air the unit hands the heater in its design season; the air treatment's hints
// show what the treatment gave it; a refused input is shown and leaves the section as it was. Borrows the section, which
// outlives it. UI thread only.
#include "sections/core/TreatmentAir.h"
#include "ui/CDocView.h"
#include "ui/views/IPaneView.h"

#include <QWidget>

class CBatteriaElettricaSect;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;

class CBatteriaElettricaView : public QWidget, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    explicit CBatteriaElettricaView(CBatteriaElettricaSect& section, QWidget* parent = nullptr);

    // Shows the section's heater, inlet air and results.
    void ShowSection();
    // The "Calcola" command: takes the inlet air and computes.
    void OnCalcola();
    // The "?" command: the inlet air from the last air treatment, then computes.
    void OnFromTreatment();

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    void BuildControls();
    QLabel* AddRow(const char* name, int captionId);
    void FillHeaters();
    void OnHeaterChosen(int position);
    void Report(int textId);

    CBatteriaElettricaSect& m_section;
    bool m_bFilling = false;
    QGridLayout* m_pGrid = nullptr;
    int m_nGridRow = 0;
    QComboBox* m_pHeaters = nullptr;
    QDoubleSpinBox* m_pInletTemp = nullptr;
    QDoubleSpinBox* m_pInletHumidity = nullptr;
    QLabel* m_pPower = nullptr;
    QLabel* m_pStages = nullptr;
    QLabel* m_pDeltaT = nullptr;
    QLabel* m_pOutletTemp = nullptr;
    QLabel* m_pOutletHumidity = nullptr;
    QPushButton* m_pCompute = nullptr;
    QPushButton* m_pFromTreatment = nullptr;
};
