#pragma once
// The chart page of the air-treatment sheet: the Mollier chart of the working copy's winter and
// summer treatment and mixing lines. The points belong to the sheet's model. UI thread only.
#include <QWidget>

class AirTreatmentSheetModel;
class CGXMollierControl;

class CDlgTratGraph : public QWidget
{
    Q_OBJECT
public:
    CDlgTratGraph(const AirTreatmentSheetModel& model, QWidget* parent = nullptr);
    // Repaints the chart from the model's current points.
    void Refresh();
    CGXMollierControl* Chart() const { return m_pChart; }

private:
    CGXMollierControl* m_pChart = nullptr;
};
