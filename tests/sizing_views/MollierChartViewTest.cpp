// The Mollier chart drawn as a window and by its painter: what reaches the pixels.
#include "sizing/CMollierChart.h"
#include "sizing/CMollierPainter.h"
#include "sizing/MollierValueText.h"
#include "sizing/views/CGXMollierControl.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

pnt Point(double t, double rh, bool winter, bool penUp) { return {t, rh, winter, penUp, {}}; }

// A winter line: outdoor air heated, humidified and heated again; a summer line: outdoor air
// cooled and dehumidified, then reheated; then the mixing lines of room and outdoor air.
PointList WinterAndSummer()
{
    return {Point(-5.0, 80.0, true, true), Point(18.0, 14.0, true, false), Point(12.5, 95.0, true, false),
            Point(22.0, 52.0, true, false),
            Point(32.0, 50.0, false, true), Point(13.0, 95.0, false, false), Point(18.0, 68.0, false, false),
            Point(20.0, 50.0, true, true), Point(-5.0, 80.0, true, false),
            Point(32.0, 50.0, false, true), Point(26.0, 50.0, false, false)};
}

int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

int CountDarkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

QRect Around(const QPointF& p) { return QRect(p.toPoint() - QPoint(3, 3), QSize(7, 7)); }

TEST(MollierChartViewTest, RenderDrawsTheTreatmentInItsSeasonColours)
{
    QImage image(800, 500, QImage::Format_RGB32);
    CMollierPainter::Render(image, WinterAndSummer(), CMollierPainter::Setting::Cell);
    CMollierChart chart;
    chart.SetPlotRect(QRectF(image.rect()));
    // halfway along the first winter segment and the first summer segment
    const QPointF winter = (chart.MapState(-5.0, 80.0) + chart.MapState(18.0, 14.0)) / 2.0;
    const QPointF summer = (chart.MapState(32.0, 50.0) + chart.MapState(13.0, 95.0)) / 2.0;
    EXPECT_GT(CountPixels(image, Around(winter), qRgb(255, 0, 0)), 0);
    EXPECT_GT(CountPixels(image, Around(summer), qRgb(0, 0, 255)), 0);
    // the right-hand axis is black from the bottom to the top
    const QPointF axis = chart.Map({chart.TempMax, 7000.0});
    EXPECT_GT(CountDarkPixels(image, Around(axis)), 0);
    if (const QByteArray dir = qgetenv("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        ASSERT_TRUE(image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("mollier-chart.png"))));
    }
}

TEST(MollierChartViewTest, ARectangleOfOnePixelDrawsNothing)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CMollierPainter::Paint(painter, QRectF(0, 0, 1, 10), WinterAndSummer(), CMollierPainter::Setting::Cell);
    painter.end();
    EXPECT_EQ(CountPixels(image, image.rect(), qRgb(255, 255, 255)), 100);
}

TEST(CGXMollierControlTest, PaintsTheAttachedPointsAndHandsThemOverAsValueText)
{
    const PointList points = WinterAndSummer();
    CGXMollierControl control;
    control.resize(700, 400);
    control.SetAttachedPoints(&points);
    const QImage shot = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(CountPixels(shot, shot.rect(), qRgb(255, 0, 0)), 50);
    EXPECT_EQ(control.PointsToValue(), MollierValueText::Write(points));
    EXPECT_EQ(control.AttachedPoints(), nullptr);
    EXPECT_TRUE(control.PointsToValue().isEmpty());
}

} // namespace
