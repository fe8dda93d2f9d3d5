#include "regression/views/CDlgAutoTestCommon.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "platform/WorkFeedback.h"
#include "regression/FilterFrameCheck.h"
#include "regression/IAutoTestFrame.h"
#include "regression/TestDeviation.h"
#include "regression/views/CDlgTestDetails.h"
#include "ui/views/CWaitDialog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Calcolo automatico progetti");
const QString kPromotionTitle = QStringLiteral("Test valido");
const QString kFilterTitle = QStringLiteral("Test telai filtri");
const QString kFilterReport = QStringLiteral("testTelaiFiltri.txt");
constexpr int kTextRunLog = 211000;   // "the messages of the test run appear here"

QCheckBox* Check(const QString& text, const QString& name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QSpinBox* IdEdit(const QString& name, QWidget* parent, int minimum = 0)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(name);
    edit->setRange(minimum, 99999999);
    return edit;
}

QStandardItem* Item(const QVariant& value)
{
    auto* item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    item->setEditable(false);
    return item;
}

} // namespace

CDlgAutoTestCommon::CDlgAutoTestCommon(AutoTestSession::Settings settings, CDBCmdBase& catalogue,
                                       IAutoTestFrame& frame, QWidget* parent)
    : QDialog(parent), m_session(std::move(settings)), m_catalogue(catalogue), m_frame(frame)
{
    setObjectName(QStringLiteral("CDlgAutoTestCommon"));
    setWindowTitle(kCaption);
    BuildControls();
    QString error;
    m_opened = m_session.Open(error);
    if (!m_opened) {
        ShowError(error);
        return;
    }
    m_testPath->setText(m_session.TestFolder());
    m_resultPath->setText(m_session.ResultFolder());
    m_nValidTestId = m_session.ValidTest();
    m_validTestEdit->setValue(m_nValidTestId);
    FillRuns();
    FillValidGrid();
}

void CDlgAutoTestCommon::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* paths = new QFormLayout;
    m_testPath = new QLineEdit(this);
    m_testPath->setObjectName(QStringLiteral("testPath"));
    m_resultPath = new QLineEdit(this);
    m_resultPath->setObjectName(QStringLiteral("resultPath"));
    paths->addRow(QStringLiteral("Percorso file test"), m_testPath);
    paths->addRow(QStringLiteral("Percorso risultati test"), m_resultPath);
    layout->addLayout(paths);

    auto* modes = new QGroupBox(QStringLiteral("Tipo calcolo automatico"), this);
    auto* modeLayout = new QHBoxLayout(modes);
    m_modeOfferTest = Check(QStringLiteral("Esegui test su OFFERTETEST"), QStringLiteral("modeOfferTest"), modes);
    m_modePrintDocs = Check(QStringLiteral("Stampa doc per offerta corrente"), QStringLiteral("modePrintDocs"), modes);
    m_modeCurrentUnit = Check(QStringLiteral("Usa macchina corrente"), QStringLiteral("modeCurrentUnit"), modes);
    for (QCheckBox* box : {m_modeOfferTest, m_modePrintDocs, m_modeCurrentUnit}) {
        modeLayout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, box] { OnMode(box); });
    }
    m_modeOfferTest->setChecked(true);
    // The documents of the open offer need an offer that was saved.
    m_modePrintDocs->setEnabled(m_frame.HasSavedUnit());
    layout->addWidget(modes);

    auto* options = new QGridLayout;
    m_allSizes = Check(QStringLiteral("Valuta macchina per tutte le grandezze"), QStringLiteral("allSizes"), this);
    m_flowFromCoil = Check(QStringLiteral("Calcola portata in base alla batteria"), QStringLiteral("flowFromCoil"), this);
    m_makeDwg = Check(QStringLiteral("Crea file DWG"), QStringLiteral("makeDwg"), this);
    m_makeOfferPdf = Check(QStringLiteral("Crea PDF offerta"), QStringLiteral("makeOfferPdf"), this);
    m_makeDetailPdf = Check(QStringLiteral("Crea PDF dettaglio uso interno"), QStringLiteral("makeDetailPdf"), this);
    m_makeSheetList = Check(QStringLiteral("Crea distinta lamiere (distinta in EXCEL e file DXF)"),
                            QStringLiteral("makeSheetList"), this);
    m_verifyResults = Check(QStringLiteral("Verifica i risultati del test"), QStringLiteral("verifyResults"), this);
    m_saveResults = Check(QStringLiteral("Salva i risultati del test"), QStringLiteral("saveResults"), this);
    m_shutdown = Check(QStringLiteral("Spegni il PC al termine del test"), QStringLiteral("shutdown"), this);
    connect(m_verifyResults, &QCheckBox::clicked, this, &CDlgAutoTestCommon::OnVerifyResults);
    m_velocityFrom = new QDoubleSpinBox(this);
    m_velocityFrom->setObjectName(QStringLiteral("velocityFrom"));
    m_velocityTo = new QDoubleSpinBox(this);
    m_velocityTo->setObjectName(QStringLiteral("velocityTo"));
    for (QDoubleSpinBox* v : {m_velocityFrom, m_velocityTo}) {
        v->setRange(0.0, 10.0);
        v->setSingleStep(RegressionOptions::kVelocityStep);
        v->setValue(2.5);
    }
    m_filterOfferFrom = IdEdit(QStringLiteral("filterOfferFrom"), this);
    m_filterUnitId = IdEdit(QStringLiteral("filterUnitId"), this);
    m_filterOfferTo = IdEdit(QStringLiteral("filterOfferTo"), this);
    m_validTestEdit = IdEdit(QStringLiteral("validTestEdit"), this, -1);
    options->addWidget(m_allSizes, 0, 0, 1, 2);
    options->addWidget(m_flowFromCoil, 1, 0, 1, 2);
    options->addWidget(new QLabel(QStringLiteral("Range velocità"), this), 2, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(m_velocityFrom);
    range->addWidget(m_velocityTo);
    options->addLayout(range, 2, 1);
    options->addWidget(new QLabel(QStringLiteral("ID Progetto"), this), 3, 0);
    auto* offers = new QHBoxLayout;
    offers->addWidget(m_filterOfferFrom);
    offers->addWidget(new QLabel(QStringLiteral("a"), this));
    offers->addWidget(m_filterOfferTo);
    options->addLayout(offers, 3, 1);
    options->addWidget(new QLabel(QStringLiteral("ID UTA"), this), 4, 0);
    options->addWidget(m_filterUnitId, 4, 1);
    options->addWidget(m_makeDwg, 0, 2);
    options->addWidget(m_makeOfferPdf, 1, 2);
    options->addWidget(m_makeDetailPdf, 2, 2);
    options->addWidget(m_makeSheetList, 3, 2);
    options->addWidget(m_verifyResults, 4, 2);
    options->addWidget(m_saveResults, 5, 2);
    options->addWidget(m_shutdown, 6, 2);
    options->addWidget(new QLabel(QStringLiteral("ID Test Valido"), this), 5, 0);
    options->addWidget(m_validTestEdit, 5, 1);
    layout->addLayout(options);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_elapsed = new QLabel(QStringLiteral("0 sec."), this);
    m_elapsed->setObjectName(QStringLiteral("elapsed"));
    m_unitLabel = new QLabel(QStringLiteral("ID: N.A."), this);
    m_unitLabel->setObjectName(QStringLiteral("unitLabel"));
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_status, 1);
    labels->addWidget(m_unitLabel);
    labels->addWidget(m_elapsed);
    layout->addLayout(labels);
    m_runLog = new QPlainTextEdit(this);
    m_runLog->setObjectName(QStringLiteral("runLog"));
    m_runLog->setReadOnly(true);
    m_runLog->setPlaceholderText(g_Language.GetText(kTextRunLog));
    m_runLog->setMaximumHeight(120);
    layout->addWidget(m_runLog);

    m_validModel = new QStandardItemModel(this);
    m_validModel->setHorizontalHeaderLabels({"DATA", "VERSIONE", "SIGLA", "PREZZO", "PESO", "LUNGHEZZA", "NPANNELLI",
                                             "NSEZIONI", "IDOFFER", "IDRIGAOFFER"});
    m_validGrid = new QTableView(this);
    m_validGrid->setObjectName(QStringLiteral("validTestGrid"));
    m_validGrid->setModel(m_validModel);
    m_validGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_validGrid->setColumnHidden(AutoTestSession::kOffer - 1, true);
    m_validGrid->setColumnHidden(AutoTestSession::kRow - 1, true);
    connect(m_validGrid, &QTableView::doubleClicked, this, &CDlgAutoTestCommon::OnResultGridNotify);
    m_runModel = new QStandardItemModel(this);
    m_runModel->setHorizontalHeaderLabels({"DATA", "RESULT", "USERNAME", "VERSIONE", "IDTEST"});
    m_runList = new QTableView(this);
    m_runList->setObjectName(QStringLiteral("runList"));
    m_runList->setModel(m_runModel);
    m_runList->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* grids = new QHBoxLayout;
    grids->addWidget(m_validGrid, 3);
    grids->addWidget(m_runList, 2);
    layout->addLayout(grids, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text, const QString& name, void (CDlgAutoTestCommon::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    button(QStringLiteral("Esegui test"), QStringLiteral("runTest"), &CDlgAutoTestCommon::OnRunTest);
    button(QStringLiteral("Confronta test corrente"), QStringLiteral("compareTest"), &CDlgAutoTestCommon::OnCompareTest);
    m_addOffer = button(QStringLiteral("Aggiungi offerta a TEST"), QStringLiteral("addOffer"),
                        &CDlgAutoTestCommon::OnAddOfferToTest);
    m_addOffer->setEnabled(m_frame.HasSavedUnit());
    button(QStringLiteral("Test Telaio Filtri"), QStringLiteral("filterFrameTest"), &CDlgAutoTestCommon::OnFilterFrameTest);
    button(QStringLiteral("Chiudi"), QStringLiteral("close"), &CDlgAutoTestCommon::reject);
    layout->addLayout(buttons);
    resize(1100, 700);
}

// The three mode boxes are one choice; each sets the document boxes it runs with.
void CDlgAutoTestCommon::OnMode(QCheckBox* clicked)
{
    for (QCheckBox* box : {m_modeOfferTest, m_modePrintDocs, m_modeCurrentUnit})
        box->setChecked(box == clicked);
    const std::initializer_list<QCheckBox*> printed{m_makeOfferPdf, m_makeDetailPdf, m_makeSheetList};
    if (clicked == m_modeOfferTest) {
        for (QCheckBox* box : {m_makeDwg, m_makeOfferPdf, m_makeDetailPdf, m_makeSheetList}) {
            box->setChecked(false);
            box->setEnabled(true);
        }
        m_flowFromCoil->setChecked(false);
        m_allSizes->setChecked(false);
    } else if (clicked == m_modePrintDocs) {
        m_makeDwg->setChecked(false);
        m_makeDwg->setEnabled(false);
        for (QCheckBox* box : printed) {
            box->setChecked(true);
            box->setEnabled(false);
        }
    } else {
        m_makeDwg->setChecked(false);
        for (QCheckBox* box : printed)
            box->setChecked(true);
        m_allSizes->setChecked(true);
    }
}

void CDlgAutoTestCommon::OnVerifyResults()
{
    const bool verify = m_verifyResults->isChecked();
    for (QSpinBox* edit : {m_filterOfferFrom, m_filterUnitId, m_filterOfferTo})
        edit->setEnabled(!verify);
}

RegressionOptions CDlgAutoTestCommon::Options() const
{
    RegressionOptions o;
    o.allSizes = m_allSizes->isChecked();
    o.flowFromCoil = m_flowFromCoil->isChecked();
    o.velocityFrom = m_velocityFrom->value();
    o.velocityTo = m_velocityTo->value();
    if (!m_verifyResults->isChecked()) {
        o.filterOfferFrom = m_filterOfferFrom->value();
        o.filterOfferTo = m_filterOfferTo->value();
        o.filterUnitId = m_filterUnitId->value();
    }
    o.makeDwg = m_makeDwg->isChecked();
    o.makeOfferPdf = m_makeOfferPdf->isChecked();
    o.makeDetailPdf = m_makeDetailPdf->isChecked();
    return o;
}

QString CDlgAutoTestCommon::StatusText() const { return m_status->text(); }

void CDlgAutoTestCommon::SetStatus(const QString& text) { m_status->setText(text); }

void CDlgAutoTestCommon::OnRunTest()
{
    m_nValidTestId = -1;
    m_nCurrentTestId = -1;
    if (m_modePrintDocs->isChecked() || m_modeCurrentUnit->isChecked()) {
        SetStatus(QStringLiteral("Test is running ..."));
    m_runLog->clear();
        QElapsedTimer timer;
        timer.start();
        bool done = false;
        if (m_modePrintDocs->isChecked()) {
            done = m_frame.PrintCurrentOffer();
        } else {
            WorkFeedback feedback;
            CWaitDialog wait(feedback, kCaption, QString(), this);
            done = m_frame.RunCurrentUnit(Options(), [&](int step, int total, const QString& text) {
                feedback.SetPercentComplete(total > 0 ? 100 * step / total : 0, 0);
                feedback.SetMessageText(text);
                CWaitDialog::Pump();
                return feedback.KeepGoing();
            });
        }
        m_elapsed->setText(QString::asprintf("%.1f sec", timer.elapsed() / 1000.0));
        SetStatus(done ? QStringLiteral("Test eseguito") : QStringLiteral("Test annullato"));
        return;
    }
    RunRegression();
}

void CDlgAutoTestCommon::RunRegression()
{
    if (!m_opened)
        return;
    m_session.SetTestFolder(m_testPath->text().trimmed());
    m_session.SetResultFolder(m_resultPath->text().trimmed());
    SetStatus(QStringLiteral("Test is running ..."));
    QElapsedTimer timer;
    timer.start();
    AutoTestSession::Report report;
    const RegressionOptions options = Options();
    RegressionRun::Documents documents;
    if (options.MakesDocuments())
        documents = [this, options](COffer& unit) { m_frame.WriteTestDocuments(unit, options); };
    {
        WorkFeedback feedback;
        CWaitDialog wait(feedback, kCaption, QString(), this);
        report = m_session.Run(options, m_verifyResults->isChecked(), m_saveResults->isChecked(), m_catalogue,
                               [&](int done, int total, const QString& text) {
                                   feedback.SetPercentComplete(total > 0 ? 100 * done / total : 0, 0);
                                   feedback.SetMessageText(text);
                                   if (!text.isEmpty())
                                       m_unitLabel->setText(text);
                                   CWaitDialog::Pump();
                                   return feedback.KeepGoing();
                               },
                               std::move(documents));
    }
    m_elapsed->setText(QString::asprintf("%.1f sec", timer.elapsed() / 1000.0));
    m_runLog->setPlainText(report.messages.join(QLatin1Char('\n')));
    m_nCurrentTestId = report.idTest;
    m_nValidTestId = report.validTest;
    if (!report.error.isEmpty()) {
        SetStatus(report.error.section(QLatin1Char('\n'), 0, 0));
        ShowError(report.error);
    } else if (report.outcome == RegressionRun::Outcome::Cancelled) {
        SetStatus(QStringLiteral("Test annullato"));
    } else {
        SetStatus(report.status);
        if (report.offerPromotion && m_saveResults->isChecked() && !m_shutdown->isChecked() &&
            MessageSink::Current().Ask(kPromotionTitle, report.promotionQuestion, false)) {
            QString status;
            if (m_session.Promote(report.validTest, report.idTest, status)) {
                SetStatus(status);
                m_nValidTestId = report.idTest;
                m_validTestEdit->setValue(m_nValidTestId);
            }
        }
    }
    FillRuns();
    FillValidGrid();
    if (report.error.isEmpty() && report.outcome == RegressionRun::Outcome::Done)
        ShutdownIfAsked();
}

void CDlgAutoTestCommon::ShutdownIfAsked()
{
    if (!m_shutdown->isChecked())
        return;
    if (MessageSink::Current().Ask(kCaption, QStringLiteral("Il test è terminato. Spegnere il computer?"), true))
        m_frame.PowerOff();
}

void CDlgAutoTestCommon::OnCompareTest()
{
    const QModelIndex current = m_runList->currentIndex();
    if (!m_opened || !current.isValid())
        return;
    const int idTest = m_runModel->item(current.row(), 4)->data(Qt::DisplayRole).toInt();
    const int reference = m_validTestEdit->value() > -1 ? m_validTestEdit->value() : m_session.ValidTest();
    bool ok = true;
    const QString status = m_session.CompareWithValid(reference, idTest, ok);
    if (!ok)
        ShowError(m_session.Results().LastError());
    else if (!status.isEmpty())
        SetStatus(status);
    FillValidGrid();
}

void CDlgAutoTestCommon::OnAddOfferToTest()
{
    if (!m_frame.HasSavedUnit()) {
        ShowWarning(QStringLiteral("Salvare l'offerta corrente prima di esportarla"));
        return;
    }
    if (!MessageSink::Current().Ask(kCaption, QStringLiteral("Confermare inserimento offerta corrente in database di TEST ?"),
                                    false))
        return;
    m_session.SetTestFolder(m_testPath->text().trimmed());
    m_frame.AddOpenOffer(m_session.TestArchiveFile());
}

void CDlgAutoTestCommon::OnFilterFrameTest()
{
    QStringList lines;
    QString error;
    if (!FilterFrameCheck::Run(m_catalogue, lines, error)) {
        ShowError(error);
        return;
    }
    if (lines.isEmpty()) {
        ShowInfo(QStringLiteral("Nessun errore rilevato!"), kFilterTitle);
        return;
    }
    const QString path = QDir(m_session.GetSettings().archiveFolder).filePath(kFilterReport);
    ShowWarning(QStringLiteral("Ci sono discrepanze nelle dimensioni dei filtri rispetto ai telai associati.\n"
                               "Verificare i telai dei filtri indicati in %1.")
                    .arg(path),
                kFilterTitle);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        ShowError(QStringLiteral("Cannot write %1").arg(path));
        return;
    }
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.close();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CDlgAutoTestCommon::OnResultGridNotify(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int idOffer = m_validModel->item(row, AutoTestSession::kOffer - 1)->data(Qt::DisplayRole).toInt();
    const int idRow = m_validModel->item(row, AutoTestSession::kRow - 1)->data(Qt::DisplayRole).toInt();
    m_filterOfferFrom->setValue(idOffer);
    m_filterUnitId->setValue(idRow);
    m_session.SetTestFolder(m_testPath->text().trimmed());
    m_session.SetResultFolder(m_resultPath->text().trimmed());
    CDlgTestDetails details(m_session, idOffer, idRow, m_session.ValidTest(), m_frame, this);
    details.exec();
}

void CDlgAutoTestCommon::FillRuns()
{
    m_runModel->removeRows(0, m_runModel->rowCount());
    for (const TestResultsDb::Run& run : m_session.Results().Runs(m_session.GetSettings().customer)) {
        QList<QStandardItem*> row{Item(run.date.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))),
                                  Item(run.result ? QVariant(*run.result) : QVariant()), Item(run.userName),
                                  Item(run.version), Item(run.idTest)};
        if (run.result)
            row[1]->setBackground(*run.result != 0 ? QColor(0, 255, 0) : QColor(255, 0, 0));
        m_runModel->appendRow(row);
    }
    m_runList->resizeColumnsToContents();
}

void CDlgAutoTestCommon::FillValidGrid()
{
    m_validModel->removeRows(0, m_validModel->rowCount());
    const std::vector<TestResultsDb::UnitRow>& rows = m_session.ValidRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TestResultsDb::UnitRow& r = rows[i];
        QList<QStandardItem*> row{Item(r.date.toString(QStringLiteral("dd/MM/yyyy"))), Item(r.version), Item(r.sigla),
                                  Item(r.price), Item(r.weight), Item(r.length), Item(r.panels), Item(r.modules),
                                  Item(r.idOffer), Item(r.idRow)};
        const int gridRow = static_cast<int>(i) + 1;
        for (int c = AutoTestSession::kPrice; c <= AutoTestSession::kModules; ++c) {
            const auto mark = m_session.Marks().constFind(AutoTestSession::MarkKey(gridRow, c));
            if (mark != m_session.Marks().cend())
                row[c - 1]->setBackground(TestDeviation::BandColour(*mark));
        }
        if (!m_session.Marks().contains(AutoTestSession::MarkKey(gridRow, AutoTestSession::kPrice)) && r.price == -1.0)
            row[AutoTestSession::kPrice - 1]->setBackground(QColor(255, 0, 0));
        if (!m_session.Marks().contains(AutoTestSession::MarkKey(gridRow, AutoTestSession::kWeight)) && r.weight == 0.0)
            row[AutoTestSession::kWeight - 1]->setBackground(QColor(255, 255, 0));
        m_validModel->appendRow(row);
    }
    m_validGrid->resizeColumnsToContents();
}
