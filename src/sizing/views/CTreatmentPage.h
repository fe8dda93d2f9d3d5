#pragma once
// The common part of the winter and summer pages of the air-treatment sheet: rows of numeric
// edits bound to members of the sheet's working copy (never to the unit), read-only rows that
// show the computed states, and the three buttons (calculate, reset, recompute the mixture).
// Store() reads every editable field into the copy and refuses a text that is not a number,
// with a message and the focus on that field. UI thread only.
#include "sizing/AirTreatmentSheetModel.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CTreatmentPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTextInvalidNumber = 21470;

    CTreatmentPage(AirTreatmentSheetModel& model, QWidget* parent);

    // Reads every editable field into the working copy; false (after the message, unless
    // `quiet` while the user is still typing) at the first text that is not a number.
    bool Store(bool quiet = false);
    // Shows the working copy and the last computed states; `keep` keeps its text (being typed).
    void Reload(const QLineEdit* keep = nullptr);
    // Enables the rows and checks by the sections that take part.
    virtual void EnableControls() = 0;

    // The edit bound to the member `objectName` (e.g. "UMINVESTERNA"), null when not on this page.
    QLineEdit* Edit(const QString& objectName) const;
    // The message of a refused value, and the focus on its field when it is on this page.
    void ShowProblem(const InputProblem& problem);
    QPushButton* CalculateButton() const { return m_pCalculate; }
    // The text `id` of the open language, `fallback` while it has none.
    static QString Text(int id, const char* fallback);

signals:
    // The working copy changed in a way the other pages and the chart must show.
    void Changed();

protected:
    struct Field
    {
        QLineEdit* edit = nullptr;
        double* value = nullptr;                 // editable: the member it is bound to
        std::function<double()> shown;           // read-only: the value it shows
        std::function<double()> computed;        // editable left at 0: what the calculation found
        int decimals = 1;
    };
    struct CheckField
    {
        QCheckBox* box = nullptr;
        bool* value = nullptr;
        bool negated = false;                    // checked means the member is false
    };

    // A title in bold and the given colour.
    void AddTitle(const QString& text, const QColor& colour);
    // A row: its label, then one edit per field with its unit beside it.
    std::vector<QLineEdit*> AddRow(const QString& label, std::vector<Field> fields, const QStringList& units);
    QCheckBox* AddCheck(const QString& text, bool* value, bool negated = false);
    void AddButtons();
    static QStringList StateUnits() { return {QStringLiteral("°C"), QStringLiteral("%"), QStringLiteral("m³/h")}; }
    static QStringList CoilUnits() { return {QStringLiteral("°C"), QStringLiteral("kW")}; }
    static Field Bound(const char* name, double* value, int decimals = 1);
    // A coil's power edit: while the user gives the coil its temperature instead (the power is
    // 0), it stays empty and shows the power the calculation found, greyed.
    static Field Power(const char* name, double* value, std::function<double()> computed);
    static Field Shown(const char* name, std::function<double()> shown, int decimals = 1);
    // Flow edits: the coupling of a unit without return part after each change.
    void CoupleOnEdit(QLineEdit* edit, AirTreatmentSheetModel::Flow flow);
    // Temperature and power edits of one coil: editing one clears the other.
    void PairOnEdit(QLineEdit* temp, QLineEdit* power, AirTreatmentSheetModel::Pair pair);
    void SetRowEnabled(const std::vector<QLineEdit*>& row, bool enabled);

    AirTreatmentSheetModel& m_model;

private:
    void OnCalculate();
    void OnReset();

    QGridLayout* m_pGrid = nullptr;
    int m_nRow = 0;
    std::vector<Field> m_fields;
    std::vector<CheckField> m_checks;
    QPushButton* m_pCalculate = nullptr;
};
