#pragma once
// The modal dialog of the compressed-air / mains-water atomiser: inlet state, humidity rise and
// water flow (each follows the other), safety reduction and the outlet state. It edits a copy
// (CompressedAirForm); OK writes the copy into the section only when the flow is within
// 500 kg/h and an outlet state exists (else text 30220 and the dialog stays); Cancel changes
// nothing. It opens with the reason the section's last sizing failed, when it did. UI thread
// only.
#include "sections/humidifiers/CompressedAirForm.h"

#include <QDialog>

class CUmidifVapore;
class QDoubleSpinBox;
class QLabel;

class CDlgUmAriaComp : public QDialog
{
    Q_OBJECT
public:
    CDlgUmAriaComp(CUmidifVapore& section, QWidget* parent = nullptr);

    void accept() override;
    const QString& LastMessage() const { return m_strMessage; }

private:
    QDoubleSpinBox* AddNumber(const char* name, const QString& label, double minimum, double maximum, double value);
    void Store();
    void Show();
    void OnRiseEdited();
    void OnFlowEdited();
    void OnCalcola();

    CUmidifVapore& m_section;
    CompressedAirForm m_form;
    class QFormLayout* m_pLayout = nullptr;
    QDoubleSpinBox* m_pTempIn = nullptr;
    QDoubleSpinBox* m_pRhIn = nullptr;
    QDoubleSpinBox* m_pRise = nullptr;
    QDoubleSpinBox* m_pFlow = nullptr;
    QDoubleSpinBox* m_pSafety = nullptr;
    QLabel* m_pOutlet = nullptr;
    QLabel* m_pMessage = nullptr;
    QString m_strMessage;
};
