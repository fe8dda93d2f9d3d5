#include "app/views/CConfigDlg.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxMargin = 999;
constexpr int kTextDistributorRoom = 224000;   // the option of the steam distributor's room

} // namespace

CConfigDlg::CConfigDlg(Profile& profile, const CLanguage& texts, OptionsTargets& run, WorkingFolders folders,
                       QWidget* parent)
    : QDialog(parent), m_profile(profile), m_texts(texts), m_run(run), m_folders(std::move(folders))
{
    setWindowTitle(Text(29590));
    BuildControls();
    if (IsReady()) {
        m_model.Load(m_profile, m_run);
        ModelToControls();
    }
}

bool CConfigDlg::IsReady() const
{
    return m_run.languageSession.IsOpen();
}

int CConfigDlg::exec()
{
    if (!IsReady()) {
        ShowError(QStringLiteral("The options cannot be edited: the language database is not open."));
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

QString CConfigDlg::Text(int id) const
{
    return m_texts.GetText(id);
}

void CConfigDlg::BuildControls()
{
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildUserColumn());
    columns->addWidget(BuildFolderColumn());
    columns->addWidget(BuildLanguageColumn());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Ok"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setText(Text(26005));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &CConfigDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CConfigDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

QWidget* CConfigDlg::BuildUserColumn()
{
    auto* column = new QWidget;
    auto* form = new QFormLayout(column);
    m_ditta = AddEdit(form, Text(29610), "ditta");
    m_userName = AddEdit(form, Text(29500), "userName");
    m_userEMail = AddEdit(form, Text(29650), "userEMail");
    m_tel = AddEdit(form, Text(29620), "tel");
    m_fax = AddEdit(form, Text(29630), "fax");
    m_cell = AddEdit(form, Text(29640), "cell");
    AddAgencyRow(form);
    m_defMail = AddEdit(form, Text(155210), "defMail");
    return column;
}

QWidget* CConfigDlg::BuildFolderColumn()
{
    auto* column = new QWidget;
    auto* form = new QFormLayout(column);
    m_sharedPath = AddFolder(form, Text(29560), "sharedPath");
    m_disegniPath = AddFolder(form, Text(29570), "disegniPath");
    m_reportPath = AddFolder(form, Text(29580), "reportPath");
    m_pdfPath = AddFolder(form, Text(166610), "pdfPath");
    m_rtfPath = AddFolder(form, Text(166620), "rtfPath");
    m_templatePath = AddFolder(form, Text(166580), "templatePath");
    m_excelPath = AddFolder(form, Text(166581), "excelPath");
    m_offerDestPath = AddFolder(form, QStringLiteral("Percorso Offerte destinazione export"), "offerDestPath");
    m_askName = new QCheckBox(Text(166630));
    m_askName->setObjectName("askName");
    form->addRow(m_askName);
    m_pannelliPar = new QCheckBox(QStringLiteral("Disegno CAD: utilizza pannelli parametrici"));
    m_pannelliPar->setObjectName("pannelliPar");
    form->addRow(m_pannelliPar);
    m_distributorRoom = new QCheckBox(Text(kTextDistributorRoom));
    m_distributorRoom->setObjectName("distributorRoom");
    form->addRow(m_distributorRoom);
    return column;
}

QWidget* CConfigDlg::BuildLanguageColumn()
{
    auto* column = new QWidget;
    auto* form = new QFormLayout(column);
    m_workLanguage = AddLanguageList(form, Text(29510), "workLanguage");
    m_printLanguage = AddLanguageList(form, Text(29520), "printLanguage");
    m_topMargin = AddMargin(form, Text(29670), "topMargin");
    m_leftMargin = AddMargin(form, Text(29680), "leftMargin");
    m_bottomMargin = AddMargin(form, Text(29690), "bottomMargin");
    m_rightMargin = AddMargin(form, Text(29700), "rightMargin");
    return column;
}

QLineEdit* CConfigDlg::AddEdit(QFormLayout* form, const QString& label, const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    form->addRow(label, edit);
    return edit;
}

// The agency's name and, beside it on the same row under the one "agency" label, its code,
// which the user cannot change.
void CConfigDlg::AddAgencyRow(QFormLayout* form)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_agenziaDescr = new QLineEdit;
    m_agenziaDescr->setObjectName("agenziaDescr");
    m_agenzia = new QLineEdit;
    m_agenzia->setObjectName("agenzia");
    m_agenzia->setEnabled(false);
    m_agenzia->setMaximumWidth(m_agenzia->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    layout->addWidget(m_agenziaDescr, 1);
    layout->addWidget(m_agenzia);
    form->addRow(Text(166635), row);
}

QLineEdit* CConfigDlg::AddFolder(QFormLayout* form, const QString& label, const char* name)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    auto* browse = new QToolButton;
    browse->setText(QStringLiteral("..."));
    browse->setObjectName(QString::fromLatin1(name) + QStringLiteral("Browse"));
    connect(browse, &QToolButton::clicked, this, [this, edit, label] {
        const QString folder = QFileDialog::getExistingDirectory(this, label, m_folders.Resolve(edit->text()));
        if (!folder.isEmpty())
            edit->setText(OptionsModel::WithFolderEnd(folder));
    });
    layout->addWidget(edit);
    layout->addWidget(browse);
    form->addRow(label, row);
    return edit;
}

QSpinBox* CConfigDlg::AddMargin(QFormLayout* form, const QString& label, const char* name)
{
    auto* margin = new QSpinBox;
    margin->setObjectName(name);
    margin->setRange(0, kMaxMargin);
    form->addRow(label, margin);
    return margin;
}

QComboBox* CConfigDlg::AddLanguageList(QFormLayout* form, const QString& label, const char* name)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(label, list);
    return list;
}

// A language missing from the list is shown in the list's edit field.
void CConfigDlg::Select(QComboBox* list, const QString& language)
{
    const int item = list->findText(language, Qt::MatchFixedString);
    list->setCurrentIndex(item);
    if (item < 0)
        list->setEditText(language);
}

void CConfigDlg::ModelToControls()
{
    m_ditta->setText(m_model.m_strDitta);
    m_userName->setText(m_model.m_strUserName);
    m_userEMail->setText(m_model.m_strUserEMail);
    m_tel->setText(m_model.m_strTel);
    m_fax->setText(m_model.m_strFax);
    m_cell->setText(m_model.m_strCell);
    m_agenziaDescr->setText(m_model.m_strAgenziaDescr);
    m_agenzia->setText(m_model.m_strAgenzia);
    m_defMail->setText(m_model.m_strDefMail);
    m_sharedPath->setText(m_model.m_strSharedMDBPath);
    m_disegniPath->setText(m_model.m_strDisegniPath);
    m_reportPath->setText(m_model.m_strReportPath);
    m_pdfPath->setText(m_model.m_strPDFPath);
    m_rtfPath->setText(m_model.m_strRTFPath);
    m_templatePath->setText(m_model.m_strTemplatePath);
    m_excelPath->setText(m_model.m_strExcelPath);
    m_offerDestPath->setText(m_model.m_strPathOfferDest);
    m_askName->setChecked(m_model.m_bAskName);
    m_pannelliPar->setChecked(m_model.m_bPannelliPar);
    m_distributorRoom->setChecked(m_model.m_bDistributorRoom);
    for (QComboBox* list : {m_workLanguage, m_printLanguage})
        list->addItems(m_model.Languages());
    Select(m_workLanguage, m_model.m_strWorkLanguage);
    Select(m_printLanguage, m_model.m_strPrintLanguage);
    m_topMargin->setValue(m_model.m_nTopMargin);
    m_leftMargin->setValue(m_model.m_nLeftMargin);
    m_bottomMargin->setValue(m_model.m_nBottomMargin);
    m_rightMargin->setValue(m_model.m_nRightMargin);
}

void CConfigDlg::ControlsToModel()
{
    m_model.m_strDitta = m_ditta->text();
    m_model.m_strUserName = m_userName->text();
    m_model.m_strUserEMail = m_userEMail->text();
    m_model.m_strTel = m_tel->text();
    m_model.m_strFax = m_fax->text();
    m_model.m_strCell = m_cell->text();
    m_model.m_strAgenziaDescr = m_agenziaDescr->text();
    m_model.m_strDefMail = m_defMail->text();
    m_model.m_strSharedMDBPath = m_sharedPath->text();
    m_model.m_strDisegniPath = m_disegniPath->text();
    m_model.m_strReportPath = m_reportPath->text();
    m_model.m_strPDFPath = m_pdfPath->text();
    m_model.m_strRTFPath = m_rtfPath->text();
    m_model.m_strTemplatePath = m_templatePath->text();
    m_model.m_strExcelPath = m_excelPath->text();
    m_model.m_strPathOfferDest = m_offerDestPath->text();
    m_model.m_bAskName = m_askName->isChecked();
    m_model.m_bPannelliPar = m_pannelliPar->isChecked();
    m_model.m_bDistributorRoom = m_distributorRoom->isChecked();
    m_model.m_strWorkLanguage = m_workLanguage->currentText();
    m_model.m_strPrintLanguage = m_printLanguage->currentText();
    m_model.m_nTopMargin = m_topMargin->value();
    m_model.m_nLeftMargin = m_leftMargin->value();
    m_model.m_nBottomMargin = m_bottomMargin->value();
    m_model.m_nRightMargin = m_rightMargin->value();
}

void CConfigDlg::accept()
{
    ControlsToModel();
    if (m_model.Accept(m_profile, m_run, m_folders)) {
        QDialog::accept();
        return;
    }
    m_sharedPath->setText(m_model.m_strSharedMDBPath);
}
