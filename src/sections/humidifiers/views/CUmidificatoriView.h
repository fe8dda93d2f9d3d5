#pragma once
// The editing view of an evaporative-pack or spray-nozzle humidifier: its accessory grid, the
// inlet air state, the saturation efficiency its accessories give, and the adiabatic outlet
// state that "Calcola" computes through the section. "?" and the winter air treatment's hint
// take the air that reached the section at the last treatment; a reloaded view shows the
// section's checks. Borrows the section and owns the grid view as a child. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/IPaneView.h"

#include <QWidget>

class CBaseView;
class CUmidificatore;
class IOvuDocument;
class QDoubleSpinBox;
class QLabel;

class CUmidificatoriView : public QWidget, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    // `doc`, when given, hears of the choices that change what the part's fans overcome.
    CUmidificatoriView(CUmidificatore& section, CBaseView* grid, QWidget* parent = nullptr, IOvuDocument* doc = nullptr);

    void OnCalcola();
    // The "?" command: the inlet from the last air treatment, then the outlet.
    void OnInletState();
    void ShowSection();

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    void StoreControls();
    void ShowMessage(int textId);
    void Reload();

    CUmidificatore& m_section;
    CBaseView* m_pGrid;
    QDoubleSpinBox* m_pTempIn = nullptr;
    QDoubleSpinBox* m_pRhIn = nullptr;
    QLabel* m_pEfficiency = nullptr;
    QLabel* m_pOutlet = nullptr;
    QLabel* m_pMessage = nullptr;
};
