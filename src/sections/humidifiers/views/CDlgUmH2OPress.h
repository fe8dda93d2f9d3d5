#pragma once
// The modal dialog of the high-pressure water atomiser: inlet state, humidity rise and water
// flow (each follows the other), the curve overlap and the system's options (circuits, nozzle
// flow, pump material and damper, probes, connection kit). "Calcola" sizes the system on the
// copy and shows its water flow and model, or the text of its result code; it opens with the
// reason the section's last sizing failed, when it did. It edits a copy
// (HighPressureForm); OK writes it into the section only when an adiabatic outlet exists (else
// the message and the dialog stays); Cancel changes nothing. UI thread only.
#include "sections/humidifiers/HighPressureForm.h"

#include <QDialog>

class CUmidifVapore;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;

class CDlgUmH2OPress : public QDialog
{
    Q_OBJECT
public:
    CDlgUmH2OPress(CUmidifVapore& section, QWidget* parent = nullptr);

    void accept() override;
    const QString& LastMessage() const { return m_strMessage; }

private:
    QDoubleSpinBox* AddNumber(const char* name, int label, double minimum, double maximum, double value);
    // A combo of the texts `first`, `first` + 10, ... with item data `firstData`, `firstData` + 1, ...
    QComboBox* AddChoice(const char* name, int label, int first, int count, int firstData, int value);
    void Store();
    void Show();
    void OnRiseEdited();
    void OnFlowEdited();
    void OnCalcola();

    CUmidifVapore& m_section;
    HighPressureForm m_form;
    QFormLayout* m_pLayout = nullptr;
    QDoubleSpinBox* m_pTempIn = nullptr;
    QDoubleSpinBox* m_pRhIn = nullptr;
    QDoubleSpinBox* m_pOverlap = nullptr;
    QDoubleSpinBox* m_pRise = nullptr;
    QDoubleSpinBox* m_pFlow = nullptr;
    QComboBox* m_pCircuits = nullptr;
    QComboBox* m_pNozzle = nullptr;
    QComboBox* m_pPumpMaterial = nullptr;
    QComboBox* m_pPumpDamper = nullptr;
    QComboBox* m_pProbes = nullptr;
    QComboBox* m_pKit = nullptr;
    QLabel* m_pOutlet = nullptr;
    QLabel* m_pWater = nullptr;
    QLabel* m_pModel = nullptr;
    QLabel* m_pMessage = nullptr;
    QString m_strMessage;
};
