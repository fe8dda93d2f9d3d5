#include "sections/fans/views/CFanCurveChart.h"

#include "platform/charts/FanChartPainter.h"

#include <QPainter>

CFanCurveChart::CFanCurveChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fanChart"));
    setMinimumSize(320, 240);
}

void CFanCurveChart::SetChart(const FanChart& chart)
{
    m_chart = chart;
    update();
}

void CFanCurveChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FanChartPainter::Draw(painter, rect(), m_chart);
}
