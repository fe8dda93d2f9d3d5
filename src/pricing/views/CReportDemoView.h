#pragma once
// The cost breakdown view of the section editor pane ("DistBase"): what the unit is made of and
// what it costs after its last price calculation, either every priced item grouped by origin or
// the summary by cost item split into internal and external costs. Its toolbar passes on the
// order transfer, switches the mode (kept in the unit, so a new unit starts with the detail),
// shows the print preview and writes the PDF. Rebuilt each time the pane shows it.
// The unit comes from `unit` at each rebuild (the document may have replaced it). UI thread only.
#include "pricing/CostBreakdown.h"
#include "ui/views/IPaneView.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <set>

class CDBCmdBase;
class COffer;
class QAction;
class QTableWidget;
struct ReportDocument;

class CReportDemoView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    struct Folders
    {
        QString templates;   // the report templates
        QString pdf;         // where the PDF is written
    };

    CReportDemoView(std::function<COffer*()> unit, CDBCmdBase& catalogue, Folders folders,
                    std::function<void()> orderTransfer, QWidget* parent = nullptr);

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

    // Shows the unit's last costing again in the unit's mode.
    void Rebuild();
    void ToggleSummaryMode();
    // Writes the PDF of what is shown; its path, or empty after the user was told why.
    QString WritePdf();

private:
    void ShowDetail(const CostBreakdown::Inputs& in);
    void ShowSummary(const CostBreakdown::Inputs& in);
    bool BuildReport(ReportDocument& doc, QString& path);
    void Preview();

    std::function<COffer*()> m_unit;
    CDBCmdBase& m_catalogue;
    Folders m_folders;
    QTableWidget* m_table = nullptr;
    QAction* m_summaryAction = nullptr;
    std::vector<CostBreakdown::DetailRow> m_detail;
    std::vector<CostBreakdown::SummaryRow> m_summary;
};
