#include "sections/fans/FanChartBuilder.h"

#include "makers/CMakerEngines.h"

#include <cmath>

namespace {

constexpr unsigned kBlue = 0x00A05000;    // 0x00BBGGRR
constexpr unsigned kGrey = 0x00808080;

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
    FanChartCurve duty;
    duty.kind = FanChartCurve::kPower;
    duty.colour = FanChartCurve::kRed;
    duty.points = {QPointF(fan.flow, fan.staticPressure)};
    duty.flowMin = duty.flowMax = fan.flow;
    chart.curves.push_back(duty);
    return chart;
}
