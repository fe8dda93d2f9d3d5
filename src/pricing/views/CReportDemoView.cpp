#include "pricing/views/CReportDemoView.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPdfWriter.h"
#include "platform/report/views/ReportPreview.h"
#include "pricing/CostBreakdownReport.h"
#include "production/PanelList.h"
#include "production/UnitProductionData.h"
#include "ui/OvuMessages.h"
#include "ui/views/CMailReportCtrl.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int kTextSummaryMode = 79170;
constexpr int kTextPrint = 79190;
constexpr int kTextOrderTransfer = 79200;
constexpr int kTextPdfWritten = 79220;
constexpr int kTextWriteFailed = 169011;
constexpr int kTextColumnFirst = 79090;
constexpr int kTextColumnDescription = 79110;
constexpr int kTextColumnStep = 10;
constexpr int kDetailColumns = 7;
constexpr int kSummaryColumns = 3;
constexpr int kFirstNumberColumn = 3;
constexpr int kLastNumberColumn = 5;
constexpr int kPrintPreview = 57609;
// The panel list of the unit's last panelisation; none before the first.
std::vector<CostBreakdown::PanelItem> PanelItems(const COffer& unit)
{
    std::vector<CostBreakdown::PanelItem> items;
    if (const UnitProductionData* data = UnitProductionData::Find(unit))
        for (const PannelliDim& line : data->panelList)
            items.push_back({PanelList::Description(line), line.count, line.price, line.note});
    return items;
}

QTableWidgetItem* Cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString DetailCaption(int column)
{
    const int id = column == 0 ? kTextColumnFirst
                   : column == 1 ? kTextColumnDescription
                                 : kTextColumnDescription + kTextColumnStep * (column - 1);
    return g_Language.GetText(id);
}
} // namespace

CReportDemoView::CReportDemoView(std::function<COffer*()> unit, CDBCmdBase& catalogue, Folders folders,
                                 std::function<void()> orderTransfer, QWidget* parent)
    : QWidget(parent), m_unit(std::move(unit)), m_catalogue(catalogue), m_folders(std::move(folders))
{
    setObjectName(QStringLiteral("DistBase"));
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("costBreakdownBar"));
    QAction* order = bar->addAction(g_Language.GetText(kTextOrderTransfer), this, std::move(orderTransfer));
    order->setObjectName(QStringLiteral("orderTransfer"));
    order->setData(ID_SEND_ORDER);
    bar->addSeparator();
    m_summaryAction = bar->addAction(g_Language.GetText(kTextSummaryMode), this, &CReportDemoView::ToggleSummaryMode);
    m_summaryAction->setObjectName(QStringLiteral("summaryMode"));
    m_summaryAction->setCheckable(true);
    bar->addSeparator();
    QAction* preview = bar->addAction(g_Language.GetText(kTextPrint), this, &CReportDemoView::Preview);
    preview->setObjectName(QStringLiteral("printPreview"));
    preview->setData(kPrintPreview);
    QAction* pdf = bar->addAction(QStringLiteral("PDF"), this, [this] { WritePdf(); });
    pdf->setObjectName(QStringLiteral("writePdf"));
    m_table = new CMailReportCtrl(this);   // its columns can be dragged to another place
    m_table->setObjectName(QStringLiteral("costBreakdownTable"));
    m_table->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(m_table);
}

qint64 CReportDemoView::OnPaneMessage(int message, qint64, qint64)
{
    if (message != WM_OVU_VIEW_ACTIVATE)
        return 0;
    Rebuild();
    return 1;
}

void CReportDemoView::ToggleSummaryMode()
{
    if (COffer* unit = m_unit())
        unit->SetCostSummaryMode(!unit->IsCostSummaryMode());
    Rebuild();
}

void CReportDemoView::Rebuild()
{
    m_table->clear();
    m_table->setRowCount(0);
    m_detail.clear();
    m_summary.clear();
    COffer* unit = m_unit();
    if (!unit)
        return;
    const UnitPrice& price = unit->GetUnitPrice();
    const std::vector<CostBreakdown::PanelItem> panels = PanelItems(*unit);
    const CostBreakdown::Inputs in{unit->GetBillOfMaterials(), unit->GetStructurePrices().StructureComponents, panels,
                                   price.costRows};
    m_summaryAction->setChecked(unit->IsCostSummaryMode());
    if (unit->IsCostSummaryMode())
        ShowSummary(in);
    else
        ShowDetail(in);
}

void CReportDemoView::ShowDetail(const CostBreakdown::Inputs& in)
{
    m_detail = CostBreakdown::BuildDetail(in);
    m_table->setColumnCount(kDetailColumns);
    QStringList captions;
    for (int column = 0; column < kDetailColumns; ++column)
        captions << DetailCaption(column);
    m_table->setHorizontalHeaderLabels(captions);
    m_table->setRowCount(static_cast<int>(m_detail.size()));
    for (int r = 0; r < static_cast<int>(m_detail.size()); ++r) {
        const CostBreakdown::DetailRow& row = m_detail[static_cast<size_t>(r)];
        const QStringList texts{row.group, row.description, row.unit, QString::number(RoundTo(2, row.quantity), 'f', 2),
                                FormatCurrency(row.price), FormatCurrency(row.amount), row.code};
        for (int c = 0; c < kDetailColumns; ++c)
            m_table->setItem(r, c, Cell(texts[c], c >= kFirstNumberColumn && c <= kLastNumberColumn));
    }
    m_table->resizeColumnsToContents();
}

void CReportDemoView::ShowSummary(const CostBreakdown::Inputs& in)
{
    std::set<int> internal;
    QString error;
    if (!CostBreakdown::ReadInternalItems(m_catalogue, internal, error))
        ShowError(error);
    m_summary = CostBreakdown::BuildCostSummary(in, internal);
    const Currency internalTotal = CostBreakdown::InternalTotal(m_summary);
    const Currency externalTotal = CostBreakdown::ExternalTotal(m_summary);
    m_table->setColumnCount(kSummaryColumns);
    QStringList captions;
    for (int column = 0; column < kSummaryColumns; ++column)
        captions << CostBreakdownReport::SummaryCaption(column, internalTotal, externalTotal);
    m_table->setHorizontalHeaderLabels(captions);
    m_table->setRowCount(static_cast<int>(m_summary.size()));
    for (int r = 0; r < static_cast<int>(m_summary.size()); ++r) {
        const CostBreakdown::SummaryRow& row = m_summary[static_cast<size_t>(r)];
        const QString item = row.costItemId == 0 ? QStringLiteral("AAA - nessuna categoria") : g_Language.GetText(row.costItemId);
        m_table->setItem(r, 0, Cell(item, false));
        m_table->setItem(r, 1, Cell(FormatCurrency(row.internalCost), true));
        m_table->setItem(r, 2, Cell(FormatCurrency(row.externalCost), true));
    }
    m_table->resizeColumnsToContents();
}

bool CReportDemoView::BuildReport(ReportDocument& doc, QString& path)
{
    COffer* unit = m_unit();
    if (!unit)
        return false;
    CostBreakdownReport::Offer offer{unit->Header().PROGRS, unit->Header().Cliente, unit->Row().Riferimento};
    CostBreakdownReport report = unit->IsCostSummaryMode()
                                     ? CostBreakdownReport(m_summary, offer, m_folders.templates)
                                     : CostBreakdownReport(m_detail, offer, m_folders.templates);
    QString error;
    if (!report.Build(doc, error)) {
        ShowError(error);
        return false;
    }
    path = report.OutputPath(m_folders.pdf);
    return true;
}

void CReportDemoView::Preview()
{
    ReportDocument doc;
    QString path;
    if (BuildReport(doc, path))
        ReportPreview::Exec(doc, this);
}

QString CReportDemoView::WritePdf()
{
    ReportDocument doc;
    QString path;
    if (!BuildReport(doc, path))
        return QString();
    QString detail = QDir::toNativeSeparators(m_folders.pdf);
    if (path.isEmpty() || !QDir().mkpath(m_folders.pdf) || !ReportPdfWriter::Write(doc, path, detail)) {
        ShowError(g_Language.GetText(kTextWriteFailed).arg(detail));
        return QString();
    }
    ShowInfo(g_Language.GetText(kTextPdfWritten).arg(QDir::toNativeSeparators(path)));
    return path;
}
