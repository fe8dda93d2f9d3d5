#pragma once
// The editing view of an evaporative-pack or spray-nozzle humidifier: its accessory grid, the
// inlet air state, the saturation efficiency its accessories give, and the adiabatic outlet
// state that "Calcola" computes through the section. Borrows the section and owns the grid view
// as a child. UI thread only.
#include "ui/views/IPaneView.h"

#include <QWidget>

class CBaseView;
class CUmidificatore;
class QDoubleSpinBox;
class QLabel;

class CUmidificatoriView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    CUmidificatoriView(CUmidificatore& section, CBaseView* grid, QWidget* parent = nullptr);

    void OnCalcola();
    void ShowSection();

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

private:
    void StoreControls();

    CUmidificatore& m_section;
    CBaseView* m_pGrid;
    QDoubleSpinBox* m_pTempIn = nullptr;
    QDoubleSpinBox* m_pRhIn = nullptr;
    QLabel* m_pEfficiency = nullptr;
    QLabel* m_pOutlet = nullptr;
    QLabel* m_pMessage = nullptr;
};
