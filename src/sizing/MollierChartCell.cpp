#include "sizing/MollierChartCell.h"

#include "sizing/CMollierPainter.h"
#include "sizing/MollierValueText.h"
#include "data/CLanguage.h"

#include <memory>

ReportValueSource::ChartCell MollierChartCell::Of(const PointList& points)
{
    return {std::make_shared<MollierChartCell>(), MollierValueText::Write(points)};
}

void MollierChartCell::Paint(QPainter& painter, const QRectF& area, const QString& valueText) const
{
    PointList points;
    if (!MollierValueText::Read(valueText, points))
        return;
    // The chart on the left, the table of its states on the right.
    const QRectF chart(area.left(), area.top(), area.width() * kChartShare, area.height());
    const QRectF table(chart.right(), area.top() + area.height() * 0.05, area.width() - chart.width(), area.height() * 0.9);
    CMollierPainter::Paint(painter, chart, points, CMollierPainter::Setting::Cell);
    CMollierPainter::PaintStateTable(painter, table, points, StateTableHeadings(g_PrintLanguage));
}

QStringList MollierChartCell::StateTableHeadings(const CLanguage& texts)
{
    QStringList headings;
    for (const int id : {kTextPoint, kTextTemp, kTextRh, kTextX, kTextH})
        headings << texts.GetText(id);
    return headings;
}
