#include "sections/fans/views/CDlgVentGraph.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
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

bool CDlgVentGraph::BuildSheet(ReportDocument& doc)
{
    const QString language = m_pLanguage->currentIndex() >= 0 ? m_pLanguage->currentText() : QString();
    if (language.isEmpty()) {
        ShowError(Text(kTextLanguageMissing).arg(m_pLanguage->currentText()));
        return false;
    }
    if (!g_PrintLanguage.Open(language, CDatabases::App().m_dbLanguage))
        return false;   // reported by the language table
    const COffer* unit = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    QString error;
    if (!unit || !m_pDoc || !FanChartSheet(*unit, m_fan).Build(m_pDoc->OutputFolders().templates, doc, error)) {
        ShowError(Text(kTextChartNotWritten).arg(error));
        return false;
    }
    return true;
}

QString CDlgVentGraph::ExportPdf()
{
    ReportDocument doc;
    if (!BuildSheet(doc))
        return {};
    const COffer& unit = *m_pDoc->GetOffer();
    const QString folder = m_pDoc->OutputFolders().pdf;
    const QString user = Profile::App().GetProfileString(kOptions, QStringLiteral("UserName"), QString());
    const QString path = ReportFileName::FanChart(folder, user, unit.m_header.ANNO, unit.m_header.PROGRS, m_fan.GetReturnPartFlag());
    QString error;
    if (path.isEmpty())
        error = QDir::toNativeSeparators(folder);
    else if (!QDir().mkpath(folder))
        error = QDir::toNativeSeparators(folder);
    if (error.isEmpty() && ReportPdfWriter::Write(doc, path, error)) {
        ShowInfo(Text(kTextChartWritten).arg(QDir::toNativeSeparators(path)));
        return path;
    }
    ShowError(Text(kTextChartNotWritten).arg(error));
    return {};
}

void CDlgVentGraph::Print()
{
    ReportDocument doc;
    if (BuildSheet(doc))
        m_printer(doc, this);
}

void CDlgVentGraph::PrintPreview()
{
    ReportDocument doc;
    if (!BuildSheet(doc))
        return;
    accept();
    m_preview(doc, parentWidget());
}
