#pragma once
// The treatment page of a unit: temperature, relative humidity and air flow of the outdoor and
// the recirculated air in summer and winter, and the three switches of the treatment
// calculation. The flows are derived by the form and shown read-only; the recirculated states
// can be edited only when the return part carries air. It edits the sheet's TreatmentForm.
// A page widget; borrows the form and the texts. UI thread only.
#include <QWidget>
#include <array>

class CLanguage;
class QCheckBox;
class QLineEdit;
class TreatmentForm;

class CSelAHUDlgPageTrat : public QWidget
{
    Q_OBJECT
public:
    CSelAHUDlgPageTrat(const CLanguage& texts, TreatmentForm& form, QWidget* parent = nullptr);

    // Reads the edits into the form; false, with a message, when one holds no number.
    bool ReadControls();
    void Refresh();

private:
    // Rows: summer outdoor, summer recirculated, winter outdoor, winter recirculated;
    // columns: temperature, humidity, flow.
    std::array<std::array<double*, 3>, 4> Values() const;

    const CLanguage& m_texts;
    TreatmentForm& m_form;
    std::array<std::array<QLineEdit*, 3>, 4> m_edits{};
    QCheckBox* m_active = nullptr;
    QCheckBox* m_recovery = nullptr;
    QCheckBox* m_postHeating = nullptr;
};
