/*
 * Shows the model's chart points twice, as a Mollier chart and as a table of states below it. The
 * chart gets the address of the model's list once, in the constructor, so the model must outlive
 * the page and keep that same list; Refresh then only rebuilds the table and asks for a repaint.
 */
#include "sizing/views/CDlgTratGraph.h"

#include "data/CLanguage.h"
#include "sizing/AirTreatmentSheetModel.h"
#include "sizing/MollierChartCell.h"
#include "sizing/MollierStateTable.h"
#include "sizing/views/CGXMollierControl.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Text colours of the table rows: red for winter, blue for summer.
constexpr QRgb kWinterColour = qRgb(255, 0, 0);
constexpr QRgb kSummerColour = qRgb(0, 0, 255);
} // namespace

CDlgTratGraph::CDlgTratGraph(const AirTreatmentSheetModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_pChart(new CGXMollierControl(this)), m_pStates(new QTableWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pChart, 3);
    layout->addWidget(m_pStates, 1);
    m_pChart->SetAttachedPoints(&model.ChartPoints());
    m_pStates->setObjectName(QStringLiteral("chartStates"));
    m_pStates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pStates->verticalHeader()->hide();
    const QStringList headings = MollierChartCell::StateTableHeadings(g_Language);
    // The columns must exist before the labels are set, as Qt ignores labels for columns beyond
    // the count.
    m_pStates->setColumnCount(static_cast<int>(headings.size()));
    m_pStates->setHorizontalHeaderLabels(headings);
    m_pStates->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Refresh();
}

void CDlgTratGraph::Refresh()
{
    const std::vector<MollierStateRow> rows = MollierStateTable::Rows(m_model.ChartPoints());
    // Sized before filling, since setItem ignores cells outside the table.
    m_pStates->setRowCount(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const MollierStateRow& r = rows[i];
        const QStringList values = MollierStateTable::Cells(r);
        for (int c = 0; c < values.size(); ++c) {
            auto* item = new QTableWidgetItem(values[c]);
            item->setForeground(QColor(r.winter ? kWinterColour : kSummerColour));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes do not pile up items.
            m_pStates->setItem(static_cast<int>(i), c, item);
        }
    }
    m_pChart->update();
}
