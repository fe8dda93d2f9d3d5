// The value texts of the fan chart and of the octave polyline: written and read back as one
// round trip (every field read whole, "60" stays 60), a curve text holding the separator refused,
// a text that ends early read with zeros; and the axis ends of the chart's linear and
// logarithmic scales.
#include "platform/charts/FanChartPainter.h"
#include "platform/charts/FanChartText.h"
#include "platform/charts/PolylineText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <ostream>

namespace {

FanChartCurve Curve(std::vector<QPointF> points, int kind, const char* text)
{
    FanChartCurve c;
    c.points = std::move(points);
    c.value = 1450.0;
    c.flowMin = c.points.front().x();
    c.flowMax = c.points.back().x();
    c.colour = FanChartCurve::kRed;
    c.kind = kind;
    c.showLabel = true;
    c.labelPos = FanChartCurve::kLabelLast;
    c.text = QString::fromLatin1(text);
    return c;
}

struct PolylineCase
{
    const char* name;
    std::vector<double> x, y;
};

void PrintTo(const PolylineCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

class PolylineTextTest : public ::testing::TestWithParam<PolylineCase> {};

} // namespace

TEST(FanChartTextTest, TheStoredExampleReadsAndWritesBackUnchanged)
{
    // One curve of value 1450 from 1000 to 2000 m³/h, red, kind 1, labelled, two points; linear.
    const QString text = QStringLiteral("1;1450.00;1000.00;2000.00;255;1;0;0;1;;2;1000.00;500.00;2000.00;400.00;0;");
    const FanChart chart = FanChartText::Read(text);
    ASSERT_EQ(chart.curves.size(), 1u);
    EXPECT_EQ(chart.curves[0].colour, 255u);
    EXPECT_EQ(chart.curves[0].kind, FanChartCurve::kSpeed);
    EXPECT_EQ(chart.curves[0].labelPos, FanChartCurve::kLabelLast);
    ASSERT_EQ(chart.curves[0].points.size(), 2u);
    EXPECT_EQ(chart.curves[0].points[1], QPointF(2000.0, 400.0));
    EXPECT_EQ(FanChartText::Write(chart), text);
}

TEST(FanChartTextTest, ChartsRoundTripAndCurveTextsWithTheSeparatorAreRefused)
{
    FanChart chart;
    chart.logScale = true;
    chart.curves = {Curve({{1000, 60}, {2000, 600}, {3000, 6000}}, FanChartCurve::kPower, "rpm 60"),
                    Curve({{2500, 450}}, FanChartCurve::kOther, "")};
    const auto text = FanChartText::Write(chart);
    ASSERT_TRUE(text.has_value());
    FanChart back = FanChartText::Read(*text);
    back.totalPressure = chart.totalPressure;
    EXPECT_EQ(back, chart);
    chart.curves[0].text = QStringLiteral("a;b");
    EXPECT_FALSE(FanChartText::Write(chart).has_value());
}

TEST(FanChartTextTest, ATextThatEndsEarlyGivesZerosAndNoPoints)
{
    const FanChart chart = FanChartText::Read(QStringLiteral("1;1450.00;1000.00"));
    ASSERT_EQ(chart.curves.size(), 1u);
    EXPECT_DOUBLE_EQ(chart.curves[0].flowMax, 0.0);
    EXPECT_TRUE(chart.curves[0].points.empty());
    EXPECT_FALSE(chart.logScale);
}

TEST_P(PolylineTextTest, ValuesRoundTripWhole)
{
    const auto& c = GetParam();
    const PolylineText::Values back = PolylineText::Read(PolylineText::Write(c.x, c.y));
    EXPECT_EQ(back.first, c.x);
    EXPECT_EQ(back.second, c.y);
}

INSTANTIATE_TEST_SUITE_P(Spectra, PolylineTextTest,
                         ::testing::Values(PolylineCase{"TwoDigitValuesStayWhole", {0, 1, 2}, {60, 65, 70}},
                                           PolylineCase{"Decimals", {0, 1}, {84.6, 85.25}},
                                           PolylineCase{"EightBands", {0, 1, 2, 3, 4, 5, 6, 7},
                                                        {80.8, 80.3, 78.8, 76.3, 73.3, 69.8, 64.8, 58.8}},
                                           PolylineCase{"Empty", {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FanChartAxesTest, LinearAndLogarithmicEnds)
{
    // 2000 to 9000 m³/h, up to 850 Pa: x from RoundTo((2000 − 1000) / 100) · 100 = 1000 to
    // RoundTo((9000 + 2000) / 100) · 100 = 11000; y from −100 to RoundTo((850 + 100) / 100) · 100 = 1000.
    FanChart chart;
    chart.curves = {Curve({{2000, 850}, {9000, 5}}, FanChartCurve::kSpeed, "")};
    const auto linear = FanChartPainter::AxesOf(chart);
    EXPECT_DOUBLE_EQ(linear.xlo, 1000.0);
    EXPECT_DOUBLE_EQ(linear.xhi, 11000.0);
    EXPECT_DOUBLE_EQ(linear.ylo, -100.0);
    EXPECT_DOUBLE_EQ(linear.yhi, 1000.0);
    // Logarithmic: a smallest pressure of 5 Pa would give ln(RoundTo(−0.5) · 10) = ln 0 (or of a
    // negative number); the axis starts at ln 1 instead.
    chart.logScale = true;
    const auto log = FanChartPainter::AxesOf(chart);
    EXPECT_TRUE(std::isfinite(log.ylo));
    EXPECT_DOUBLE_EQ(log.ylo, 0.0);
    EXPECT_DOUBLE_EQ(log.xlo, std::log(2000.0));
    // Axis end: (RoundTo(9000 / 10000) + 1) · 10000 = 20000.
    EXPECT_DOUBLE_EQ(log.xhi, std::log(20000.0));
}

TEST(FanChartAxesTest, TheDrawingMarksTheWorkingPointInRed)
{
    FanChart chart;
    chart.curves = {Curve({{1000, 800}, {3000, 600}, {5000, 100}}, FanChartCurve::kSpeed, ""),
                    Curve({{3000, 600}}, FanChartCurve::kPower, "")};
    QImage image(600, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    FanChartPainter::Draw(painter, QRectF(0, 0, 600, 400), chart);
    painter.end();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_GT(red, 20);   // a filled circle of radius 5 pixels (about 78 pixels)
}
