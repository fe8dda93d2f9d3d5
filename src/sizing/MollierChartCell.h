#pragma once
// The Mollier chart cell control: draws the psychrometric chart of a report cell's value text
// (MollierValueText) with the chart window's drawing, in its report setting (wet-bulb lines and
// the enthalpy scale), with the table of its states (t, RH, x, h) beside it. A text without a
// valid point count leaves the cell as it is. Immutable; one control serves every Mollier cell.
#include "platform/report/ReportChart.h"
#include "platform/report/ReportValueSource.h"
#include "offer/pnt.h"

#include <QStringList>

class CLanguage;

class MollierChartCell : public ReportChart
{
public:
    // The chart cell of the treatment `points`: this control and their value text.
    static ReportValueSource::ChartCell Of(const PointList& points);

    static constexpr double kChartShare = 0.74;   // of the cell's width, the rest the table
    static constexpr int kTextPoint = 21507;
    static constexpr int kTextTemp = 21508;
    static constexpr int kTextRh = 21509;
    static constexpr int kTextX = 21510;
    static constexpr int kTextH = 21511;
    // The headings of the states table in the language `texts`.
    static QStringList StateTableHeadings(const CLanguage& texts);

    void Paint(QPainter& painter, const QRectF& area, const QString& valueText) const override;
};
