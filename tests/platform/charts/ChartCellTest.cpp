// The chart cells of a report carry their chart as value text and their control draws it: a fan
// chart goes through a template's "/Y" cell and an appended page, and what the page's cell draws
// is, pixel for pixel, the chart window's drawing of the chart it started from (static pressure
// included); a sound spectrum becomes the polyline text of its band positions and levels, and a
// spectrum with no level above 0 an empty cell; each flow label of a fan chart stands under its
// grid line.
#include "platform/charts/FanChartCell.h"
#include "platform/charts/FanChartPainter.h"
#include "platform/charts/FanChartText.h"
#include "platform/charts/PolylineCell.h"
#include "platform/charts/PolylineText.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportCellImage.h"
#include "platform/report/ReportGrid.h"
#include "platform/report/TemplateExpander.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class FanChartSource : public ReportValueSource
{
public:
    explicit FanChartSource(FanChart chart) : m_chart(std::move(chart)) {}
    QString Text(int) const override { return {}; }
    QString Value(int, const QString&) const override { return {}; }
    ChartCell Chart(ChartKind kind, int) const override
    {
        return kind == ChartKind::FanCurves ? FanChartCell::Of(m_chart) : ChartCell{};
    }

private:
    FanChart m_chart;
};

FanChartCurve Curve(std::vector<QPointF> points, int kind, unsigned colour)
{
    FanChartCurve c;
    c.points = std::move(points);
    c.value = 1450.0;
    c.flowMin = c.points.empty() ? 0.0 : c.points.front().x();
    c.flowMax = c.points.empty() ? 0.0 : c.points.back().x();
    c.colour = colour;
    c.kind = kind;
    c.showLabel = true;
    return c;
}

// Two speed curves, a system curve whose text holds the separator, a working point and a curve
// without points; static pressure. Every number has at most two decimals, as the text keeps them.
FanChart StaticPressureChart()
{
    FanChart chart;
    chart.totalPressure = false;
    chart.curves = {Curve({{2000, 850}, {5000, 700.5}, {9000, 120.25}}, FanChartCurve::kSpeed, 0x000000),
                    Curve({{2000, 600}, {5000, 480}, {8000, 90}}, FanChartCurve::kSpeed, 0x808080),
                    Curve({{1000, 20}, {5000, 300}, {9000, 980}}, FanChartCurve::kOther, 0xFF0000),
                    Curve({{5000, 520}}, FanChartCurve::kPower, FanChartCurve::kRed),
                    Curve({}, FanChartCurve::kOther, 0)};
    chart.curves[2].text = QStringLiteral("system;curve");
    return chart;
}

QImage WindowDrawing(const FanChart& chart, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    FanChartPainter::Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
    return image;
}

} // namespace

TEST(FanChartCellTest, TheValueTextOfAPrintedCellDrawsTheChartTheWindowDraws)
{
    const FanChart chart = StaticPressureChart();
    FanChartSource source(chart);
    ReportGrid page;
    page.SetColumnWidths({180.0});
    page.InsertRows(0, 1, 120.0);
    page.SetText(0, 0, QStringLiteral("/Y"));
    TemplateExpander(source).Expand(page);
    ReportBuilder builder(QString(), source);
    builder.AppendBlock(page, false);
    const ReportCell& cell = *builder.Document().grid.CellAt(0, 0);
    ASSERT_EQ(cell.kind, ReportCell::Kind::Chart);
    ASSERT_NE(cell.chart, nullptr);

    FanChart expected = chart;
    expected.curves.pop_back();                               // a chart never keeps a curve without points
    expected.curves[2].text = QStringLiteral("systemcurve");  // the separator would split the fields
    FanChart back = FanChartText::Read(cell.text);
    back.totalPressure = expected.totalPressure;              // an axis setting of the control, not of the text
    EXPECT_EQ(back, expected);

    // At the window's width the cell's margins are the window's: the same pixels, "P Stat." and all.
    const QSize size(600, 400);
    const QImage printed = ReportCellImage::Render(cell, size);
    EXPECT_EQ(printed, WindowDrawing(chart, size));
    FanChart total = chart;
    total.totalPressure = true;
    EXPECT_NE(printed, WindowDrawing(total, size));
}

TEST(FanChartCellTest, ATextWithoutCurvesLeavesTheCellWhite)
{
    ReportCell cell;
    cell.kind = ReportCell::Kind::Chart;
    cell.chart = std::make_shared<FanChartCell>();
    cell.text = QStringLiteral("0;0;");
    const QImage image = ReportCellImage::Render(cell, QSize(200, 100));
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST(PolylineCellTest, ASpectrumIsItsBandPositionsAndLevels)
{
    const std::vector<double> levels{80.8, 80.3, 78.8, 76.3, 73.3, 69.8, 64.8, 58.8};
    const ReportValueSource::ChartCell cell = PolylineCell::Spectrum(levels);
    ASSERT_NE(cell.control, nullptr);
    const PolylineText::Values values = PolylineText::Read(cell.valueText);
    EXPECT_EQ(values.first, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(values.second, levels);
}

TEST(PolylineCellTest, ASpectrumWithNoLevelAboveZeroIsAnEmptyCell)
{
    EXPECT_TRUE(PolylineCell::Spectrum(std::vector<double>(8, 0.0)).valueText.isEmpty());
    EXPECT_TRUE(PolylineCell::Spectrum({}).valueText.isEmpty());
    EXPECT_FALSE(PolylineCell::Spectrum({0, 0, 0, 0, 0, 0, 0, 40}).valueText.isEmpty());
}

struct TicksCase { double lo, hi; std::vector<double> expected; };

void PrintTo(const TicksCase& c, std::ostream* os) { *os << c.lo << " ... " << c.hi; }

class FanChartTicksTest : public ::testing::TestWithParam<TicksCase> {};

// The grid of a linear fan chart stands at round values: about six steps of 1, 2, 2.5 or 5 times
// a power of ten, 0 among them, both ends included when they are round.
TEST_P(FanChartTicksTest, TheGridStandsAtRoundValues)
{
    const TicksCase& c = GetParam();
    const std::vector<double> ticks = FanChartPainter::RoundTicks(c.lo, c.hi);
    ASSERT_EQ(ticks.size(), c.expected.size());
    for (size_t i = 0; i < ticks.size(); ++i)
        EXPECT_DOUBLE_EQ(ticks[i], c.expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Axes, FanChartTicksTest, ::testing::Values(
    // the pressure axis of the sample's return fan: -100 ... 3600 Pa, a sixth is 617 Pa
    TicksCase{-100.0, 3600.0, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500}},
    // its flow axis: 0 ... 16 200 m3/h, a sixth is 2700 m3/h
    TicksCase{0.0, 16200.0, {0, 2500, 5000, 7500, 10000, 12500, 15000}},
    // a small fan: 300 ... 2100 m3/h, a sixth is 300, nearest to 250
    TicksCase{300.0, 2100.0, {500, 750, 1000, 1250, 1500, 1750, 2000}},
    TicksCase{500.0, 500.0, {}}));

// The printed and the window's fan chart put each flow label under its own grid line: drawn at
// 900 x 600, every label of the flow axis (a run of inked columns just below the plot's frame) is
// centred within 3 px of a vertical grid line (a dotted column above it) or of the frame's edge.
TEST(FanChartPainterTest, EachFlowLabelStandsUnderItsGridLine)
{
    const QImage image = WindowDrawing(StaticPressureChart(), QSize(900, 600));
    // Lines and text are drawn smoothed: any pixel not near white is ink.
    const auto ink = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 224; };
    // The plot's bottom: the lowest row that the frame's edge crosses from side to side.
    int bottom = -1;
    for (int y = image.height() - 1; y >= 0 && bottom < 0; --y) {
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += ink(x, y) ? 1 : 0;
        if (inked > image.width() / 2)
            bottom = y;
    }
    ASSERT_GT(bottom, 100);
    // Columns that run up from the bottom as a line: a grid line's dots or the frame's edge.
    std::vector<int> lines;
    for (int x = 0; x < image.width(); ++x) {
        int marked = 0;
        for (int y = bottom - 60; y < bottom - 2; ++y)
            marked += ink(x, y) ? 1 : 0;
        if (marked >= 15)
            lines.push_back(x);
    }
    ASSERT_GE(lines.size(), 4u);
    // The labels: runs of columns with ink in the band under the frame.
    std::vector<std::pair<int, int>> labels;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = bottom + 3; y <= bottom + 18 && !inked; ++y)
            inked = ink(x, y);
        if (!inked)
            continue;
        if (!labels.empty() && x - labels.back().second <= 6)
            labels.back().second = x;
        else
            labels.emplace_back(x, x);
    }
    ASSERT_GE(labels.size(), 4u);
    for (const auto& [first, last] : labels) {
        const double centre = (first + last) / 2.0;
        const auto nearest = std::min_element(lines.begin(), lines.end(), [centre](int a, int b) {
            return std::abs(a - centre) < std::abs(b - centre);
        });
        EXPECT_LE(std::abs(*nearest - centre), 3.0) << "label at " << first << "-" << last;
    }
}
