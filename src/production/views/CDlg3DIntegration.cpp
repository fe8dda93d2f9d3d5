#include "production/views/CDlg3DIntegration.h"

#include "data/CDatabases.h"
#include "offer/COffer.h"
#include "platform/WorkFeedback.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production/views/ProductionTexts.h"
#include "ui/views/CWaitDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using ProductionTexts::Text;

constexpr int kTextCaption = 173900;
constexpr int kTextCreate = 173901;
constexpr int kTextClose = 173902;
constexpr int kTextEngine = 173903;
constexpr int kTextModules = 173904;
constexpr int kTextCreationOptions = 173905;
constexpr int kTextMoreOptions = 173906;
constexpr int kTextCompleteUnit = 173907;
constexpr int kTextModule = 110115;
constexpr int kTextFile = 173908;
constexpr int kTextWritten = 173909;
constexpr int kTextBuilding = 173910;
constexpr int kTextBrowse = 173911;
constexpr int kTextStepFiles = 173912;
constexpr int kTextCancelled = 173913;

struct OptionText
{
    const char* name;   // object name
    int id;
    const char* text;
    bool extra;         // in the further options group
};

// In the order of Export3DOptions.
constexpr OptionText kOptionTexts[CDlg3DIntegration::kOptionCount] = {
    {"sheetMetal", 173920, "Assembla lamiere", false},
    {"components", 173921, "Assembla componenti", false},
    {"simplified", 173922, "Usa modelli semplificati", false},
    {"panels", 173923, "Assembla pannelli", false},
    {"omegas", 173924, "Assembla Omega", false},
    {"machineSheetMetal", 173925, "Crea lavorazioni su lamiere", true},
    {"machinePanels", 173926, "Crea lavorazioni su pannelli", true},
    {"machineProfiles", 173927, "Crea lavorazioni su profili_", true},
    {"baseFrame", 173928, "Assembla basamento", false},
};

const QString kFileName = QStringLiteral("centrale1.step");

} // namespace

CDlg3DIntegration::CDlg3DIntegration(COffer& unit, const QString& folder, QWidget* parent) : QDialog(parent), m_unit(unit)
{
    setObjectName(QStringLiteral("CDlg3DIntegration"));
    setWindowTitle(Text(kTextCaption, "3D Integration"));
    m_pEngine = new QComboBox(this);
    m_pEngine->setObjectName(QStringLiteral("engine"));
    m_pEngine->addItem(QStringLiteral("STEP AP214"));
    m_pModules = new QComboBox(this);
    m_pModules->setObjectName(QStringLiteral("modules"));
    AddModules();
    m_pFile = new QLineEdit(QDir(folder).filePath(kFileName), this);
    m_pFile->setObjectName(QStringLiteral("file"));
    auto* browse = new QPushButton(Text(kTextBrowse, "..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_pFile);
    fileRow->addWidget(browse);
    auto* fields = new QFormLayout;
    fields->addRow(Text(kTextEngine, "Solid model engine"), m_pEngine);
    fields->addRow(Text(kTextModules, "Unit modules"), m_pModules);
    fields->addRow(Text(kTextFile, "File STEP"), fileRow);

    auto* creation = new QGroupBox(Text(kTextCreationOptions, "Opzioni di creazione modello"), this);
    auto* more = new QGroupBox(Text(kTextMoreOptions, "Opzioni aggiuntive"), this);
    auto* creationLayout = new QVBoxLayout(creation);
    auto* moreLayout = new QVBoxLayout(more);
    const Export3DOptions defaults;
    const std::array<bool, kOptionCount> ticked{defaults.sheetMetal, defaults.components, defaults.simplified,
                                                defaults.panels, defaults.omegas, defaults.machineSheetMetal,
                                                defaults.machinePanels, defaults.machineProfiles, defaults.baseFrame};
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionText& o = kOptionTexts[i];
        m_options[i] = new QCheckBox(Text(o.id, o.text), this);
        m_options[i]->setObjectName(QString::fromLatin1(o.name));
        m_options[i]->setChecked(ticked[i]);
        (o.extra ? moreLayout : creationLayout)->addWidget(m_options[i]);
    }
    m_pState = new QLabel(this);
    m_pState->setObjectName(QStringLiteral("state"));
    m_pState->setWordWrap(true);
    m_pCreate = new QPushButton(Text(kTextCreate, "Crea modello solido"), this);
    m_pCreate->setObjectName(QStringLiteral("create"));
    m_pCreate->setDefault(true);
    auto* close = new QPushButton(Text(kTextClose, "Chiudi"), this);
    close->setObjectName(QStringLiteral("close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pCreate);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(creation);
    layout->addWidget(more);
    layout->addWidget(m_pState);
    layout->addLayout(buttons);
    connect(m_pCreate, &QPushButton::clicked, this, [this] { OnCreateModel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, windowTitle(), m_pFile->text(),
                                                          Text(kTextStepFiles, "STEP (*.step *.stp)"));
        if (!file.isEmpty())
            m_pFile->setText(file);
    });
    m_pCreate->setEnabled(UnitProductionData::Find(unit) && UnitProductionData::Find(unit)->IsPanelised());
}

void CDlg3DIntegration::AddModules()
{
    m_pModules->addItem(Text(kTextCompleteUnit, "Complete unit"));
    const UnitProductionData* data = UnitProductionData::Find(m_unit);
    const int count = data ? static_cast<int>(data->modules.size()) : 0;
    const QString word = Text(kTextModule, "Modulo");
    for (int i = 0; i < count; ++i) {
        QString line = QStringLiteral("%1 %2").arg(word).arg(i + 1);
        if (i == count - 1 && m_unit.HasTechnicalCompartment())
            line += QStringLiteral(" (VT)");
        m_pModules->addItem(line);
    }
    m_pModules->setCurrentIndex(0);
}

Export3DOptions CDlg3DIntegration::Options() const
{
    Export3DOptions o;
    bool* flags[kOptionCount] = {&o.sheetMetal,        &o.components,    &o.simplified,      &o.panels,   &o.omegas,
                                 &o.machineSheetMetal, &o.machinePanels, &o.machineProfiles, &o.baseFrame};
    for (size_t i = 0; i < kOptionCount; ++i)
        *flags[i] = m_options[i]->isChecked();
    return o;
}

Export3DResult CDlg3DIntegration::OnCreateModel()
{
    const QString path = m_pFile->text().trimmed();
    C3DStepIntegrator engine(path);
    engine.options = Options();
    engine.chosenModule = m_pModules->currentIndex() - 1;
    engine.catalogue = &CDatabases::App().m_dbMacchine;
    WorkFeedback feedback;
    {
        CWaitDialog wait(feedback, windowTitle(), Text(kTextBuilding, "Costruzione del modello solido"), this);
        connect(&feedback, &WorkFeedback::Changed, &wait, [] { CWaitDialog::Pump(); });
        m_result = engine.ExportUnit(m_unit, &feedback);
    }
    if (m_result.written) {
        m_pState->setText(Text(kTextWritten, "Modello scritto:") + QLatin1Char(' ') + QDir::toNativeSeparators(path));
    } else if (m_result.cancelled) {
        m_pState->setText(Text(kTextCancelled, "Costruzione annullata: nessun file scritto."));
    } else {
        m_pState->clear();
        QMessageBox::warning(this, windowTitle(), m_result.message);
    }
    return m_result;
}
