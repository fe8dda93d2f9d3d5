// The Mollier chart cell of a printed report: its value text carries the treatment points and
// its control draws from it what the chart's painter draws from the points themselves (the chart
// on the left, the table of the states on the right); a text without a valid point count (no
// treatment) leaves the cell as it is.
#include "platform/report/ReportCell.h"
#include "platform/report/ReportCellImage.h"
#include "sizing/CMollierPainter.h"
#include "sizing/CMollierChart.h"
#include "sizing/MollierChartCell.h"
#include "data/CLanguage.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

ReportCell CellOf(ReportValueSource::ChartCell chart)
{
    ReportCell cell;
    cell.kind = ReportCell::Kind::Chart;
    cell.chart = std::move(chart.control);
    cell.text = std::move(chart.valueText);
    return cell;
}

QRectF ChartArea(const QSize& size)
{
    return QRectF(0, 0, size.width() * MollierChartCell::kChartShare, size.height());
}

QImage White(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(MollierChartCellTest, TheValueTextDrawsTheTreatmentThePointsDraw)
{
    // Winter: outdoor air heated and humidified; summer: cooled and reheated (two decimals, as the
    // value text keeps them).
    const PointList points{{-5.0, 80.0, true, true, {}},  {18.25, 14.5, true, false, {}},
                           {22.0, 52.0, true, false, {}}, {32.0, 50.0, false, true, {}},
                           {13.0, 95.0, false, false, {}}, {18.0, 68.75, false, false, {}}};
    const QSize size(700, 400);
    QImage direct = White(size);
    QPainter painter(&direct);
    const QRectF chart = ChartArea(size);
    CMollierPainter::Paint(painter, chart, points, CMollierPainter::Setting::Cell);
    CMollierPainter::PaintStateTable(painter,
                                     QRectF(chart.right(), size.height() * 0.05, size.width() - chart.width(), size.height() * 0.9),
                                     points, MollierChartCell::StateTableHeadings(g_PrintLanguage));
    painter.end();
    EXPECT_EQ(ReportCellImage::Render(CellOf(MollierChartCell::Of(points)), size), direct);
}

// The printed chart marks every state with a dot in its season's colour: red for winter, blue
// for summer, where the chart maps the state.
TEST(MollierChartCellTest, EveryStateIsMarkedInItsSeasonsColour)
{
    const PointList points{{-5.0, 80.0, true, true, {}}, {22.0, 52.0, true, false, {}},
                           {32.0, 50.0, false, true, {}}, {13.0, 95.0, false, false, {}}};
    const QSize size(700, 400);
    const QImage image = ReportCellImage::Render(CellOf(MollierChartCell::Of(points)), size);
    CMollierChart chart;
    chart.SetPlotRect(ChartArea(size));
    for (const pnt& p : points) {
        const QPoint at = chart.MapState(p.temp, p.rh).toPoint();
        const QColor colour = image.pixelColor(at);
        if (p.winter)
            EXPECT_TRUE(colour.red() > 200 && colour.blue() < 80) << p.temp << " " << colour.name().toStdString();
        else
            EXPECT_TRUE(colour.blue() > 200 && colour.red() < 80) << p.temp << " " << colour.name().toStdString();
    }
}

TEST(MollierChartCellTest, NoTreatmentLeavesTheCellWhite)
{
    const QSize size(300, 200);
    EXPECT_EQ(ReportCellImage::Render(CellOf(MollierChartCell::Of({})), size), White(size));
}
