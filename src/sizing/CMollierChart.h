#pragma once
// The Mollier (psychrometric) chart without its drawing: temperature from `TempMin` to
// `TempMax` on the horizontal axis, humidity ratio on the right-hand vertical axis in "scaled"
// units (500 per g/kg, top `ScaledMax`), the mapping of air states into the device rectangle
// being drawn, and the curves of saturation, constant relative humidity, wet bulb and enthalpy
// computed point by point with the moist-air calculator at 1.013 bar.
// Curves are returned in chart units (x: °C, y: scaled humidity ratio); Map() turns them into
// device pixels. The range and margins are set before SetPlotRect, which derives the top of the
// vertical axis from them. A value object for one drawing; any thread may use its own.
#include "platform/CGas.h"
#include "sizing/EnthalpyLine.h"
#include "sizing/TreatmentRun.h"
#include "offer/pnt.h"

#include <QPointF>
#include <QRectF>
#include <vector>

class CMollierChart
{
public:
    static constexpr double kPressure = 1.013;        // bar, every conversion of the chart
    static constexpr double kScalePerGram = 500.0;    // scaled units per g/kg

    CMollierChart();

    double TempMin = -20.0;       // °C
    double TempMax = 50.0;        // °C
    double MarginV = 20.0;        // px above and below the plot
    double MarginLeft = 20.0;     // px
    double MarginRight = 50.0;    // px

    // The device rectangle drawn into; also sets `ScaledMax` for the temperature range.
    void SetPlotRect(const QRectF& rect);
    const QRectF& PlotRect() const { return m_plotRect; }
    double ScaledMax() const { return m_scaledMax; }
    double TopRatio() const { return m_scaledMax / kScalePerGram; }   // g/kg

    double Px(double t) const;
    double Py(double scaled) const;
    QPointF Map(const QPointF& chartPoint) const { return {Px(chartPoint.x()), Py(chartPoint.y())}; }
    QPointF MapState(double t, double rh) const;

    // Humidity ratio (g/kg) of saturated air, and of air at `phi` (a fraction) of saturation,
    // by the chart's own closed form on 101.325 kPa.
    double SaturationRatio(double t) const;
    double RelHumidityRatio(double t, double phi) const;
    double ScaledRatio(double t, double rh) const;   // 500 · x(t, rh %) from the calculator

    std::vector<QPointF> SaturationCurve() const;
    std::vector<QPointF> RelHumidityCurve(double phiPercent) const;
    std::vector<QPointF> WetBulbLine(double tWet) const;
    EnthalpyLine Enthalpy(double kcal) const;
    // Humidity ratio (g/kg) of the scale line along which the kJ/kg labels are written.
    static double ScaleLineRatio(double t) { return 0.806897 * t + 4.6; }

    // 5 °C on a narrow chart, 0.5 °C when half a degree spans at least 100 pixels.
    double TemperatureStep() const;
    double DewPoint(double ratio) const { return m_gas.GetDewPointFromX(ratio, kPressure); }

    // The treatment lines: a new run at a point whose pen is up or whose season differs from
    // the point that began the current run.
    std::vector<TreatmentRun> TreatmentRuns(const PointList& points) const;

private:
    double RatioFromEnthalpy(double h, double t) const;   // g/kg, also beyond saturation
    void AddEnthalpyBody(EnthalpyLine& line, double h) const;
    void AddEnthalpyScalePart(EnthalpyLine& line, double h) const;

    CGas m_gas;
    QRectF m_plotRect;
    double m_scaledMax = 14000.0;
};
