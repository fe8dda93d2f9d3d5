// The Mollier chart drawn as a window and as a grid cell: what reaches the pixels.
#include "sizing/CMollierChart.h"
#include "sizing/CMollierPainter.h"
#include "sizing/MollierValueText.h"
#include "sizing/views/CGXMollierControl.h"
#include "sizing/views/CMollierDelegate.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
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

class MollierDelegateTest : public ::testing::Test
{
protected:
    QImage PaintCell(const QString& value)
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), value);
        QImage image(600, 360, QImage::Format_RGB32);
        image.fill(qRgb(10, 200, 10));
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled;
        option.palette.setColor(QPalette::Base, QColor(10, 200, 10));
        option.backgroundBrush = QBrush(QColor(10, 200, 10));
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        return image;
    }

    CMollierDelegate delegate;
};

TEST_F(MollierDelegateTest, DrawsTheChartFromTheValueText)
{
    const QImage image = PaintCell(MollierValueText::Write(WinterAndSummer()));
    EXPECT_GT(CountPixels(image, image.rect(), qRgb(255, 0, 0)), 50);
    EXPECT_GT(CountPixels(image, image.rect(), qRgb(0, 0, 255)), 50);
    EXPECT_GT(CountPixels(image, image.rect(), qRgb(255, 255, 255)), 600 * 360 / 2);
}

TEST_F(MollierDelegateTest, AnEmptyCountLeavesOnlyTheBackground)
{
    for (const QString& value : {QString(), QStringLiteral("0;")}) {
        const QImage image = PaintCell(value);
        EXPECT_EQ(CountPixels(image, image.rect(), qRgb(255, 255, 255)), 0) << value.toStdString();
        EXPECT_EQ(CountPixels(image, image.rect(), qRgb(255, 0, 0)), 0) << value.toStdString();
    }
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
