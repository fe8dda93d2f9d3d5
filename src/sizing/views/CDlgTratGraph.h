#pragma once
// The chart page of the air-treatment sheet: the Mollier chart of the working copy's winter and
// summer treatment and mixing lines, each state named on the chart, and the table of those
// states (name, t, RH, x, h) under it. The points belong to the sheet's model. UI thread only.
#include <QWidget>

class AirTreatmentSheetModel;
class CGXMollierControl;
class QTableWidget;

class CDlgTratGraph : public QWidget
{
    Q_OBJECT
public:
    CDlgTratGraph(const AirTreatmentSheetModel& model, QWidget* parent = nullptr);
    // Repaints the chart and refills the table from the model's current points.
    void Refresh();
    CGXMollierControl* Chart() const { return m_pChart; }
    QTableWidget* States() const { return m_pStates; }

private:
    const AirTreatmentSheetModel& m_model;
    CGXMollierControl* m_pChart = nullptr;
    QTableWidget* m_pStates = nullptr;
};
