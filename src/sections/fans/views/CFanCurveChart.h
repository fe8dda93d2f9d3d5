#pragma once
// The fan chart as a window: paints its chart with the same drawing as the printed chart.
// UI thread only.
#include "platform/charts/FanChartCurve.h"

#include <QWidget>

class CFanCurveChart : public QWidget
{
    Q_OBJECT
public:
    explicit CFanCurveChart(QWidget* parent = nullptr);
    void SetChart(const FanChart& chart);
    const FanChart& Chart() const { return m_chart; }
    QSize sizeHint() const override { return {520, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FanChart m_chart;
};
