#include "sections/fans/views/CDlgVentGraph.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "platform/WorkFeedback.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPdfWriter.h"
#include "platform/report/views/ReportPreview.h"
#include "pricing/FanChartSheet.h"
#include "pricing/ReportFileName.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanChartTextIds.h"
#include "sections/fans/FanTextIds.h"
#include "sections/fans/views/CFanCurveChart.h"
#include "ui/IOvuDocument.h"
#include "ui/views/CWaitDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace FanChartTextIds;
using FanTextIds::kTextChartNotWritten;
using FanTextIds::kTextChartWritten;

const QString kOptions = QStringLiteral("Options");
constexpr int kTextPrinting = 169372;   // caption of the wait dialog while the sheet is made
constexpr int kSheetSteps = 2;          // the print language opened, the page made

// Lets the wait dialog show the progress and hear Cancel; whether the print is to go on.
bool GoOn(const WorkFeedback& progress)
{
    CWaitDialog::Pump();
    return progress.KeepGoing();
}

QString Text(int id) { return g_Language.GetText(id); }

QPushButton* Button(int textId, const char* name)
{
    auto* button = new QPushButton(Text(textId));
    button->setObjectName(QLatin1String(name));
    return button;
}

void PrintOnPaper(const ReportDocument& doc, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        ReportPreview::Render(doc, printer);
}

} // namespace

CDlgVentGraph::CDlgVentGraph(IOvuDocument* doc, const CVentMandata& fan, const FanChart& chart, QWidget* parent)
    : QDialog(parent), m_pDoc(doc), m_fan(fan), m_preview(ReportPreview::Exec), m_printer(PrintOnPaper)
{
    setWindowTitle(Text(kTextCaption));
    setObjectName(QStringLiteral("fanChartDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(Text(kTextPrintLanguage));
    m_pLanguage = new QComboBox;
    m_pLanguage->setObjectName(QStringLiteral("printLanguage"));
    label->setBuddy(m_pLanguage);
    QStringList languages;
    CLanguage::Listed(CDatabases::App().m_dbLanguage, languages);   // a failed query is reported; the list stays empty
    languages.sort();
    m_pLanguage->addItems(languages);
    const QString stored = Profile::App().GetProfileString(kOptions, QStringLiteral("StampaLang"), QStringLiteral("Italiano"));
    m_pLanguage->setCurrentIndex(m_pLanguage->findText(stored));   // -1, none chosen, when it is not listed
    QPushButton* pdf = Button(kTextExportPdf, "exportPdf");
    QPushButton* preview = Button(kTextPrintPreview, "printPreview");
    QPushButton* print = Button(kTextPrint, "print");
    top->addWidget(label);
    top->addWidget(m_pLanguage, 1);
    top->addWidget(pdf);
    top->addWidget(preview);
    top->addWidget(print);
    layout->addLayout(top);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(frame);
    m_pChart = new CFanCurveChart;
    m_pChart->setObjectName(QStringLiteral("chart"));
    m_pChart->SetChart(chart);
    frameLayout->addWidget(m_pChart);
    layout->addWidget(frame, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pdf, &QPushButton::clicked, this, [this] { ExportPdf(); });
    connect(preview, &QPushButton::clicked, this, &CDlgVentGraph::PrintPreview);
    connect(print, &QPushButton::clicked, this, &CDlgVentGraph::Print);
    resize(820, 640);
}

bool CDlgVentGraph::BuildSheet(ReportDocument& doc, WorkFeedback& progress)
{
    if (!GoOn(progress))
        return false;
    const QString language = m_pLanguage->currentIndex() >= 0 ? m_pLanguage->currentText() : QString();
    if (language.isEmpty()) {
        ShowError(Text(kTextLanguageMissing).arg(m_pLanguage->currentText()));
        return false;
    }
    if (!g_PrintLanguage.Open(language, CDatabases::App().m_dbLanguage))
        return false;   // reported by the language table
    progress.StepIt();
    if (!GoOn(progress))
        return false;
    const COffer* unit = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    QString error;
    if (!unit || !FanChartSheet(*unit, m_fan).Build(m_pDoc->OutputFolders().templates, doc, error, &progress)) {
        ShowError(Text(kTextChartNotWritten).arg(error));
        return false;
    }
    return GoOn(progress);
}

bool CDlgVentGraph::PrepareSheet(ReportDocument& doc)
{
    WorkFeedback progress;
    CWaitDialog wait(progress, Text(kTextPrinting), QString(), this);
    progress.SetStepCount(kSheetSteps);
    return BuildSheet(doc, progress);
}

QString CDlgVentGraph::WritePdf(QString& error)
{
    WorkFeedback progress;
    CWaitDialog wait(progress, Text(kTextPrinting), QString(), this);
    progress.SetStepCount(kSheetSteps + 1);   // and the file
    ReportDocument doc;
    if (!BuildSheet(doc, progress))
        return {};
    const COffer& unit = *m_pDoc->GetOffer();
    const QString folder = m_pDoc->OutputFolders().pdf;
    const QString user = Profile::App().GetProfileString(kOptions, QStringLiteral("UserName"), QString());
    const QString path = ReportFileName::FanChart(folder, user, unit.Header().ANNO, unit.Header().PROGRS, m_fan.GetReturnPartFlag());
    if (path.isEmpty() || !QDir().mkpath(folder)) {
        error = QDir::toNativeSeparators(folder);
        return {};
    }
    if (!ReportPdfWriter::Write(doc, path, error))
        return {};
    progress.StepIt();
    return path;
}

QString CDlgVentGraph::ExportPdf()
{
    QString error;
    const QString path = WritePdf(error);
    if (!path.isEmpty())
        ShowInfo(Text(kTextChartWritten).arg(QDir::toNativeSeparators(path)));
    else if (!error.isEmpty())
        ShowError(Text(kTextChartNotWritten).arg(error));
    return path;
}

void CDlgVentGraph::Print()
{
    ReportDocument doc;
    if (PrepareSheet(doc))
        m_printer(doc, this);
}

void CDlgVentGraph::PrintPreview()
{
    ReportDocument doc;
    if (!PrepareSheet(doc))
        return;
    accept();
    m_preview(doc, parentWidget());
}
