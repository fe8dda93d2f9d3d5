#pragma once
// The editing view of a steam humidifier section in the section editor pane: its accessory
// grid (the humidifier type first), the inlet and outlet air states, the steam flow with the
// humidity rise it gives, the brand, control type and producer of a steam producer, and the
// "Calcola" command: for steam it sizes producer and lances through the section, for the
// compressed-air atomiser it opens its dialog and sizes the heads, for the high-pressure
// atomiser it opens its dialog and sizes the system. "?" and the winter air treatment's hint take
// the air that reached the section at the last treatment; a reloaded view shows the section's
// checks; an electric heater added right after it fits its separator. After "Calcola" the unit
// is redrawn and the fan views of the humidifier's part hear of it (its drop counts in their duty
// points). "Calcola", a producer picked and "?" can change the section's length (the absorption
// distance, the atomiser's outlet humidity): each asks the frame to recalculate the unit, which
// says so when the unit's length changed. The rules are the section's; the view shows and
// forwards. Borrows the section, the document (may be null) and the grid view, which it owns as a
// child. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/IPaneView.h"

#include <QWidget>

class CBaseView;
class CUmidifVapore;
class IOvuDocument;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class CUmidifVaporeView : public QWidget, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    CUmidifVaporeView(CUmidifVapore& section, CBaseView* grid, QWidget* parent = nullptr, IOvuDocument* doc = nullptr);

    void OnCalcola();
    void OnProducerChosen(int index);
    // The "?" command: the inlet from the last air treatment, then the type's outlet.
    void OnInletState();
    // Shows the section's values.
    void ShowSection();
    QComboBox* Producers() const { return m_pProducers; }

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    QDoubleSpinBox* AddNumber(const char* name, const QString& label, double maximum, int decimals);
    void StoreControls();
    void FillProducers();
    void ShowMessage(const QString& text);
    // Shows the command's `message` and asks the frame for the recalculation a choice in the
    // view calls for; the message stays shown over the views' reload.
    void AskRecalculation(const QString& message);
    void Reload();
    void FitSeparator();
    bool RunAtomiserDialog();
    bool RunHighPressureDialog();
    // The high-pressure atomiser: the part's size checked, its dialog run, the system sized after
    // OK; the message to show (empty when sized or cancelled).
    QString SizeHighPressure();

    CUmidifVapore& m_section;
    CBaseView* m_pGrid;
    IOvuDocument* m_pDoc;
    class QFormLayout* m_pForm = nullptr;
    QDoubleSpinBox* m_pTempIn = nullptr;
    QDoubleSpinBox* m_pRhIn = nullptr;
    QDoubleSpinBox* m_pSteam = nullptr;
    QLabel* m_pRise = nullptr;
    QLabel* m_pOutlet = nullptr;
    QComboBox* m_pBrand = nullptr;
    QComboBox* m_pControl = nullptr;
    QComboBox* m_pVoltage = nullptr;
    QComboBox* m_pProducers = nullptr;
    QLabel* m_pResult = nullptr;
    QLabel* m_pMessage = nullptr;
    QPushButton* m_pCalc = nullptr;
};
