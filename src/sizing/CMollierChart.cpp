#include "sizing/CMollierChart.h"

#include <algorithm>
#include <cmath>

namespace {
// The chart's saturation formulas use the standard pressure held in single precision.
constexpr double kChartKPa = static_cast<double>(101.325f);
constexpr double kJoulePerKcal = 4185.0;
}

CMollierChart::CMollierChart() { SetPlotRect(QRectF()); }

void CMollierChart::SetPlotRect(const QRectF& rect)
{
    m_plotRect = rect;
    m_scaledMax = TempMax < 35.0
        ? kScalePerGram * m_gas.GetHumidityRatio(TempMax, 100.0, kPressure)
        : 14000.0;
}

double CMollierChart::Px(double t) const
{
    const double width = m_plotRect.width() - MarginLeft - MarginRight;
    return (10.0 * t - 10.0 * TempMin) / (10.0 * (TempMax - TempMin)) * width
        + m_plotRect.left() + MarginLeft;
}

double CMollierChart::Py(double scaled) const
{
    const double bottom = m_plotRect.top() + m_plotRect.height();
    return bottom - (m_plotRect.height() - 2.0 * MarginV) * scaled / m_scaledMax - MarginV;
}

QPointF CMollierChart::MapState(double t, double rh) const
{
    return {Px(t), Py(ScaledRatio(t, rh))};
}

double CMollierChart::SaturationRatio(double t) const
{
    return RelHumidityRatio(t, 1.0);
}

double CMollierChart::RelHumidityRatio(double t, double phi) const
{
    const double pv = phi * m_gas.GetSaturationPressure(t);
    return 0.622 * pv / (kChartKPa - pv) * 1000.0;
}

double CMollierChart::ScaledRatio(double t, double rh) const
{
    return kScalePerGram * m_gas.GetHumidityRatio(t, rh, kPressure);
}

std::vector<QPointF> CMollierChart::SaturationCurve() const
{
    std::vector<QPointF> curve;
    const int steps = static_cast<int>(std::lround((TempMax + 10.0 - TempMin) / 0.01));
    for (int i = 0; i <= steps; ++i) {
        const double t = TempMin + 0.01 * i;
        double scaled = kScalePerGram * SaturationRatio(t);
        const bool above = scaled > m_scaledMax;
        if (TempMax < 35.0)
            curve.emplace_back(std::min(t, TempMax), std::min(scaled, m_scaledMax));
        else
            curve.emplace_back(t, scaled);
        if (above)
            break;
    }
    return curve;
}

std::vector<QPointF> CMollierChart::RelHumidityCurve(double phiPercent) const
{
    std::vector<QPointF> curve;
    const int steps = static_cast<int>(std::lround((TempMax + 0.5 - TempMin) / 0.05));
    for (int i = 0; i <= steps; ++i) {
        const double t = TempMin + 0.05 * i;
        double scaled = kScalePerGram * RelHumidityRatio(t, phiPercent / 100.0);
        const bool above = scaled > m_scaledMax;
        if (TempMax < 35.0)
            scaled = std::min(scaled, m_scaledMax);
        curve.emplace_back(std::min(t, TempMax), scaled);
        if (above)
            break;
    }
    return curve;
}

std::vector<QPointF> CMollierChart::WetBulbLine(double tWet) const
{
    std::vector<QPointF> line;
    const double top = TopRatio();
    double t = TempMin;
    while (t <= TempMax + 10.0
           && SaturationRatio(t) <= m_gas.GetHumidityRatioFromWetBulb(tWet, t, kPressure))
        t += 0.1;
    t -= 0.1;
    while (t <= TempMax && m_gas.GetHumidityRatioFromWetBulb(tWet, t, kPressure) > top)
        t += 0.25;
    while (t <= TempMax + 0.25) {
        const double shown = std::trunc(t * 10.0) / 10.0;
        const double x = m_gas.GetHumidityRatioFromWetBulb(tWet, shown, kPressure);
        if (x > top)
            break;
        if (x < 0.0) {
            if (x > -0.05)
                line.emplace_back(shown, kScalePerGram * x);
            break;
        }
        line.emplace_back(shown, kScalePerGram * x);
        t += x < 0.1 ? 0.05 : 0.25;
    }
    return line;
}

double CMollierChart::RatioFromEnthalpy(double h, double t) const
{
    // h is linear in the humidity ratio at a given temperature: h = h(dry) + x · (h(1) − h(dry)).
    const double dry = m_gas.GetEnthalpyFromX(t, 0.0, kPressure);
    const double perKg = m_gas.GetEnthalpyFromX(t, 1.0, kPressure) - dry;
    return (h - dry) / perKg * 1000.0;
}

EnthalpyLine CMollierChart::Enthalpy(double kcal) const
{
    EnthalpyLine line;
    line.kcal = kcal;
    const double h = kJoulePerKcal * kcal;
    const double top = TopRatio();
    double t = TempMin - 4.0;
    while (t < TempMax + 60.0 && m_gas.GetRelHumidityFromEnthalpy(h, t, kPressure) > 100.0)
        t += 0.1;
    while (t <= TempMax && RatioFromEnthalpy(h, t) > top)
        t += 0.1;
    t = std::max(t, TempMin);
    const double x = RatioFromEnthalpy(h, t);
    if (x <= 0.0)
        return line;
    line.drawn = true;
    line.start = QPointF(t, kScalePerGram * x);
    line.startInside = t <= TempMax && x <= top;
    if (line.startInside && std::fmod(std::fabs(kcal), 2.0) == 0.0)
        AddEnthalpyBody(line, h);
    if (t >= 0.0 && t <= 29.0)
        AddEnthalpyScalePart(line, h);
    return line;
}

void CMollierChart::AddEnthalpyBody(EnthalpyLine& line, double h) const
{
    const double top = TopRatio();
    for (double t = line.start.x(); t <= TempMax + 1e-9; t += 0.1) {
        const double x = RatioFromEnthalpy(h, t);
        if (x > top || x < 0.0)
            break;
        line.body.emplace_back(t, kScalePerGram * x);
    }
}

void CMollierChart::AddEnthalpyScalePart(EnthalpyLine& line, double h) const
{
    for (double t = line.start.x(); t >= TempMin - 1e-9; t -= 0.1) {
        const double x = RatioFromEnthalpy(h, t);
        line.toScale.emplace_back(t, kScalePerGram * x);
        if (x >= ScaleLineRatio(t)) {
            line.reachesScale = true;
            return;
        }
    }
}

double CMollierChart::TemperatureStep() const
{
    return (Px(0.5) - Px(TempMin)) / 10.0 < 10.0 ? 5.0 : 0.5;
}

std::vector<TreatmentRun> CMollierChart::TreatmentRuns(const PointList& points) const
{
    std::vector<TreatmentRun> runs;
    for (const pnt& p : points) {
        const bool startsRun = runs.empty() || p.penUp || p.winter != runs.back().winter;
        if (startsRun)
            runs.push_back(TreatmentRun{p.winter, {}});
        runs.back().points.push_back(MapState(p.temp, p.rh));
    }
    return runs;
}
