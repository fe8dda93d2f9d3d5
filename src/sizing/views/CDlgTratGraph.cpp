#include "sizing/views/CDlgTratGraph.h"

#include "sizing/AirTreatmentSheetModel.h"
#include "sizing/views/CGXMollierControl.h"

#include <QVBoxLayout>

CDlgTratGraph::CDlgTratGraph(const AirTreatmentSheetModel& model, QWidget* parent)
    : QWidget(parent), m_pChart(new CGXMollierControl(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pChart);
    m_pChart->SetAttachedPoints(&model.ChartPoints());
}

void CDlgTratGraph::Refresh() { m_pChart->update(); }
