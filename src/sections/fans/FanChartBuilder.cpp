#include "sections/fans/FanChartBuilder.h"

#include "makers/CMakerEngines.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr unsigned kBlue = 0x00A05000;    // 0x00BBGGRR
constexpr unsigned kGrey = 0x00808080;
constexpr unsigned kEfficiencyGreen = 0x0000A000;
constexpr unsigned kPowerNavy = 0x00800000;
constexpr double kLowestSpeedShare = 0.2;       // the lowest speed curve, of the top speed
constexpr double kEfficiencyLevelStep = 5.0;    // % between iso-efficiency lines
constexpr int kEfficiencyLevels = 3;
constexpr int kPowerLevels = 4;
constexpr int kSearchSteps = 200;               // flow steps of the reference curve searched for a level
constexpr int kPowerLinePoints = 48;            // within the points a chart draws of a curve

const char* MakerName(FanMaker maker)
{
    switch (maker) {
    case FanMaker::ZiehlAbegg:
        return "ZA";
    case FanMaker::EbmPapst:
        return "EBM";
    case FanMaker::Gebhardt:
        break;
    }
    return "GEB";
}

FanChartCurve SpeedCurve(const FanModel& model, double speed, double density)
{
    const FanCurve& curve = model.curve;
    const double n = speed / curve.Speed();
    const double rho = density / curve.Density();
    FanChartCurve c;
    c.kind = FanChartCurve::kSpeed;
    c.value = speed;
    c.colour = kBlue;
    c.showLabel = true;
    c.labelPos = FanChartCurve::kLabelFirst;
    for (int i = 0; i < FanChartBuilder::kCurvePoints; ++i) {
        const double q0 = curve.MinFlow() + (curve.MaxFlow() - curve.MinFlow()) * i / (FanChartBuilder::kCurvePoints - 1);
        c.points.emplace_back(q0 * n, curve.StaticPressure(q0) * rho * n * n);
    }
    c.flowMin = c.points.front().x();
    c.flowMax = c.points.back().x();
    return c;
}

FanChartCurve SystemCurve(const FanCandidate& fan, double flowEnd)
{
    FanChartCurve c;
    c.kind = FanChartCurve::kOther;
    c.colour = kGrey;
    for (int i = 1; i <= FanChartBuilder::kCurvePoints; ++i) {
        const double q = flowEnd * i / FanChartBuilder::kCurvePoints;
        c.points.emplace_back(q, fan.staticPressure * (q / fan.flow) * (q / fan.flow));
    }
    c.flowMin = c.points.front().x();
    c.flowMax = c.points.back().x();
    return c;
}

// The flows of the reference curve at which `f` crosses `level`, in rising order (linear between
// the search steps).
template <typename F>
std::vector<double> Crossings(const FanCurve& curve, double level, F f)
{
    std::vector<double> flows;
    const double step = (curve.MaxFlow() - curve.MinFlow()) / kSearchSteps;
    double q0 = curve.MinFlow();
    double v0 = f(q0) - level;
    for (int i = 1; i <= kSearchSteps; ++i) {
        const double q1 = curve.MinFlow() + step * i;
        const double v1 = f(q1) - level;
        if ((v0 < 0.0) != (v1 < 0.0))
            flows.push_back(q0 + (q1 - q0) * v0 / (v0 - v1));
        q0 = q1;
        v0 = v1;
    }
    return flows;
}

void SetFlowRange(FanChartCurve& c)
{
    c.flowMin = c.points.front().x();
    c.flowMax = c.points.back().x();
    for (const QPointF& p : c.points) {
        c.flowMin = std::min(c.flowMin, p.x());
        c.flowMax = std::max(c.flowMax, p.x());
    }
}

// Speed ratios of the chart's speed curves, from the top speed down to the lowest, in steps.
std::vector<double> SpeedRatios()
{
    std::vector<double> ratios;
    for (int i = 0; i < FanChartBuilder::kCurvePoints / 2; ++i)
        ratios.push_back(1.0 - (1.0 - kLowestSpeedShare) * i / (FanChartBuilder::kCurvePoints / 2 - 1));
    return ratios;
}

// A line of one static efficiency (%): the fan laws keep the efficiency of a point of the
// reference curve at (n q, n² p) for every speed ratio n, so the line runs down the parabola
// through the point where the reference curve has that efficiency left of its best point, and
// up the one through the point right of it.
std::optional<FanChartCurve> EfficiencyCurve(const FanCurve& curve, double percent, double rho)
{
    const std::vector<double> flows = Crossings(curve, percent / 100.0, [&curve](double q) { return curve.StaticEfficiency(q); });
    if (flows.size() < 2)
        return std::nullopt;
    FanChartCurve c;
    c.kind = FanChartCurve::kWholeLabel;
    c.value = percent;
    c.colour = kEfficiencyGreen;
    c.showLabel = true;
    c.labelPos = FanChartCurve::kLabelFirst;
    const std::vector<double> ratios = SpeedRatios();
    for (double n : ratios)
        c.points.emplace_back(flows.front() * n, curve.StaticPressure(flows.front()) * rho * n * n);
    for (auto n = ratios.rbegin(); n != ratios.rend(); ++n)
        c.points.emplace_back(flows.back() * *n, curve.StaticPressure(flows.back()) * rho * *n * *n);
    SetFlowRange(c);
    return c;
}

// A line of one shaft power (kW): every point of the reference curve, at the speed ratio n at
// which it draws that power (ρ n³ P(q) = kW), moves to (n q, ρ n² p(q)); points beyond the
// chart's speeds are left out.
std::optional<FanChartCurve> PowerCurve(const FanCurve& curve, double kW, double rho)
{
    FanChartCurve c;
    c.kind = FanChartCurve::kPower;
    c.value = kW;
    c.colour = kPowerNavy;
    c.showLabel = true;
    c.labelPos = FanChartCurve::kLabelLast;   // the speed labels take the lines' upper ends
    for (int i = 0; i <= kPowerLinePoints; ++i) {
        const double q = curve.MinFlow() + (curve.MaxFlow() - curve.MinFlow()) * i / kPowerLinePoints;
        const double power = curve.ShaftPower(q) * rho;
        if (power <= 0.0)
            continue;
        const double n = std::cbrt(kW / power);
        if (n >= kLowestSpeedShare && n <= 1.0)
            c.points.emplace_back(q * n, curve.StaticPressure(q) * rho * n * n);
    }
    if (c.points.size() < 2)
        return std::nullopt;
    SetFlowRange(c);
    return c;
}

// Round steps for `count` levels across (low, high): 1, 2 or 5 times a power of ten.
double RoundStep(double low, double high, int count)
{
    const double raw = (high - low) / (count + 1);
    if (raw <= 0.0)
        return 0.0;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * decade)
            return m * decade;
    return 10.0 * decade;
}

void AddEfficiencyCurves(const FanCurve& curve, double rho, FanChart& chart)
{
    const double best = curve.StaticEfficiency(curve.BestEfficiencyFlow()) * 100.0;
    const double top = std::floor(best / kEfficiencyLevelStep) * kEfficiencyLevelStep;
    for (int k = 0; k < kEfficiencyLevels; ++k)
        if (auto line = EfficiencyCurve(curve, top - k * kEfficiencyLevelStep, rho))
            chart.curves.push_back(*line);
}

void AddPowerCurves(const FanCurve& curve, double rho, FanChart& chart)
{
    double low = 1e9, high = 0.0;
    for (const FanCurvePoint& p : curve.Points()) {
        low = std::min(low, p.shaftPower * rho * kLowestSpeedShare * kLowestSpeedShare * kLowestSpeedShare);
        high = std::max(high, p.shaftPower * rho);
    }
    const double step = RoundStep(low, high, kPowerLevels);
    if (step <= 0.0)
        return;
    for (double kW = std::ceil(low / step) * step; kW < high; kW += step)
        if (kW > low)
            if (auto line = PowerCurve(curve, kW, rho))
                chart.curves.push_back(*line);
}

} // namespace

const FanModel* FanChartBuilder::FindModel(const CMakerEngines& engines, const FanCandidate& fan)
{
    const FanCatalogue* data = engines.FanData(MakerName(fan.maker));
    if (!data)
        return nullptr;
    if (fan.maker != FanMaker::Gebhardt)
        return data->FindByCode(fan.article.toStdString());
    for (const FanModel& m : data->Fans())
        if (m.type == fan.series.toStdString() && m.diameter == fan.diameter)
            return &m;
    return nullptr;
}

FanChart FanChartBuilder::Build(const FanModel* model, const FanCandidate& fan, double density)
{
    FanChart chart;
    chart.totalPressure = false;
    if (!model || model->curve.Points().empty() || fan.flow <= 0.0)
        return chart;
    const double top = model->curve.Speed();
    for (int k = 0; k < kSpeedCurves; ++k)
        chart.curves.push_back(SpeedCurve(*model, top * (1.0 - 0.2 * k), density));
    if (fan.speed > 0.0) {
        FanChartCurve working = SpeedCurve(*model, fan.speed, density);
        working.kind = FanChartCurve::kWidePen;
        working.colour = FanChartCurve::kRed;
        working.showLabel = false;
        chart.curves.push_back(working);
    }
    chart.curves.push_back(SystemCurve(fan, chart.curves.front().flowMax));
    const double rho = density / model->curve.Density();
    AddEfficiencyCurves(model->curve, rho, chart);
    AddPowerCurves(model->curve, rho, chart);
    // The duty point last, labelled with its flow and static pressure.
    FanChartCurve duty;
    duty.kind = FanChartCurve::kPower;
    duty.colour = FanChartCurve::kRed;
    duty.showLabel = true;
    duty.points = {QPointF(fan.flow, fan.staticPressure)};
    duty.flowMin = duty.flowMax = fan.flow;
    chart.curves.push_back(duty);
    return chart;
}
