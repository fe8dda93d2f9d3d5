#pragma once
// The 3D export dialog ("3D Integration") of the production panel: the engine, the whole unit
// or one of its modules, and the building options; "Crea modello solido" builds the model of
// the unit and writes it as a STEP file (shown with progress and Cancel), and the dialog stays
// open for another run until "Chiudi". The unit must be panelised. UI thread only.
#include "production/export3d/C3DIntegrator.h"

#include <QDialog>
#include <QString>

#include <array>

class COffer;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDlg3DIntegration : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kOptionCount = 9;

    // `folder`: where the file is proposed ("centrale1.step" in it).
    CDlg3DIntegration(COffer& unit, const QString& folder, QWidget* parent = nullptr);

    // Runs one export with the dialog's choices; its result is also shown in the dialog (a
    // failure in a message box).
    Export3DResult OnCreateModel();
    const Export3DResult& LastResult() const { return m_result; }

private:
    Export3DOptions Options() const;
    void AddModules();

    COffer& m_unit;
    QComboBox* m_pEngine = nullptr;
    QComboBox* m_pModules = nullptr;
    std::array<QCheckBox*, kOptionCount> m_options{};
    QLineEdit* m_pFile = nullptr;
    QLabel* m_pState = nullptr;
    QPushButton* m_pCreate = nullptr;
    Export3DResult m_result;
};
