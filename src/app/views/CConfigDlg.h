#pragma once
// The options dialog: the user's and the company's data, the working folders, the interface and
// print languages, the page margins of printed documents and a few switches. Every rule lives
// in OptionsModel; the dialog moves the model's fields to and from its controls. OK writes the
// profile only when the model accepts; Cancel writes nothing. After OK the frame tells the views
// that the options changed.
// Borrows the profile, the texts and the run's targets for its lifetime. UI thread only.
#include "app/OptionsModel.h"
#include "app/WorkingFolders.h"

#include <QDialog>

class CLanguage;
class Profile;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

class CConfigDlg : public QDialog
{
    Q_OBJECT
public:
    CConfigDlg(Profile& profile, const CLanguage& texts, OptionsTargets& run, WorkingFolders folders,
               QWidget* parent = nullptr);

    // Refused at once (as if cancelled) when language.db is not open.
    int exec() override;
    bool IsReady() const;

public slots:
    void accept() override;

private:
    void BuildControls();
    QWidget* BuildUserColumn();
    QWidget* BuildFolderColumn();
    QWidget* BuildLanguageColumn();
    QLineEdit* AddEdit(QFormLayout* form, const QString& label, const char* name);
    void AddAgencyRow(QFormLayout* form);
    QLineEdit* AddFolder(QFormLayout* form, const QString& label, const char* name);
    QSpinBox* AddMargin(QFormLayout* form, const QString& label, const char* name);
    QComboBox* AddLanguageList(QFormLayout* form, const QString& label, const char* name);
    static void Select(QComboBox* list, const QString& language);
    void ModelToControls();
    void ControlsToModel();
    QString Text(int id) const;

    Profile& m_profile;
    const CLanguage& m_texts;
    OptionsTargets& m_run;
    WorkingFolders m_folders;
    OptionsModel m_model;

    QLineEdit* m_ditta = nullptr;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_userEMail = nullptr;
    QLineEdit* m_tel = nullptr;
    QLineEdit* m_fax = nullptr;
    QLineEdit* m_cell = nullptr;
    QLineEdit* m_agenziaDescr = nullptr;
    QLineEdit* m_agenzia = nullptr;
    QLineEdit* m_defMail = nullptr;
    QLineEdit* m_sharedPath = nullptr;
    QLineEdit* m_disegniPath = nullptr;
    QLineEdit* m_reportPath = nullptr;
    QLineEdit* m_pdfPath = nullptr;
    QLineEdit* m_rtfPath = nullptr;
    QLineEdit* m_templatePath = nullptr;
    QLineEdit* m_excelPath = nullptr;
    QLineEdit* m_offerDestPath = nullptr;
    QCheckBox* m_askName = nullptr;
    QCheckBox* m_pannelliPar = nullptr;
    QCheckBox* m_distributorRoom = nullptr;
    QComboBox* m_workLanguage = nullptr;
    QComboBox* m_printLanguage = nullptr;
    QSpinBox* m_topMargin = nullptr;
    QSpinBox* m_leftMargin = nullptr;
    QSpinBox* m_bottomMargin = nullptr;
    QSpinBox* m_rightMargin = nullptr;
};
