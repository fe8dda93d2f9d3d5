/*
 * Builds the whole SVG text in memory and puts it on disk only at the end. Write chooses the axis
 * ranges, and one Frame turns flow and pressure into pixels for all elements, so curves, parabola
 * and duty mark stay aligned. The reference curve is fitted once, and each speed line is scaled
 * from that fit. Elements are painted in the order they are appended, the white background first.
 */
#include "makers/fans/FanChartWriter.h"

#include "makers/fans/FanText.h"
#include "makers/fans/PolynomialFit.h"

#include <QSaveFile>
#include <algorithm>

namespace FanChartWriter {

namespace {

constexpr double kMargin = 50.0;

struct Frame
{
    // Pixels for the sizes, m³/h and Pa for the ranges; both ranges must be above 0 because X and
    // Y divide by them.
    double width, height, maxFlow, maxPressure;
    double X(double q) const { return kMargin + q / maxFlow * (width - 2 * kMargin); }
    // SVG counts y downwards, hence the subtraction: at height 600, pressure 0 lies at 550 and
    // maxPressure at 50.
    double Y(double p) const { return height - kMargin - p / maxPressure * (height - 2 * kMargin); }
};

// The least-squares fit of the reference curve's static pressure, degree 4.
std::vector<double> ReferenceFit(const FanCurve& c)
{
    std::vector<double> q, p;
    for (const auto& pt : c.Points()) {
        q.push_back(pt.flow);
        p.push_back(pt.staticPressure);
    }
    return PolynomialFit::Fit(q, p, 4);
}

std::string Polyline(const Frame& f, const FanModel& fan, const std::vector<double>& fit, double s, double densityRatio)
{
    std::string points;
    const FanCurve& c = fan.curve;
    for (int i = 0; i <= 40; ++i) {
        const double q0 = c.MinFlow() + (c.MaxFlow() - c.MinFlow()) * i / 40.0;
        // Flow goes with s, pressure with s² and density, so s = 0.8 leaves 64 % of the pressure.
        // The clamp keeps a fit that dips below zero on the axis.
        const double p = std::max(PolynomialFit::Evaluate(fit, q0), 0.0) * s * s * densityRatio;
        points += FanText::Format("%.1f,", f.X(q0 * s)) + FanText::Format("%.1f ", f.Y(p));
    }
    return "<polyline fill=\"none\" stroke=\"#006400\" points=\"" + points + "\"/>\n";
}

std::string Parabola(const Frame& f, const FanOperatingPoint& op)
{
    std::string points;
    const double k = op.staticPressure / (op.flow * op.flow);
    for (int i = 0; i <= 40; ++i) {
        const double q = f.maxFlow * i / 40.0;
        // The parabola only rises, so the first point above the plot ends the line.
        if (k * q * q > f.maxPressure)
            break;
        points += FanText::Format("%.1f,", f.X(q)) + FanText::Format("%.1f ", f.Y(k * q * q));
    }
    return "<polyline fill=\"none\" stroke=\"#000080\" stroke-dasharray=\"4 3\" points=\"" + points + "\"/>\n";
}

} // namespace

bool Write(const FanModel& fan, const std::optional<FanOperatingPoint>& duty, double density,
           int width, int height, const QString& file, QString& error)
{
    const double ratio = density / fan.curve.Density();
    const double topPressure = fan.curve.Points().front().staticPressure * ratio;
    // The plot keeps at least 100 pixels each way, 5 % spare flow and 10 % spare pressure; the
    // floor of 1 Pa avoids dividing by zero.
    Frame f{static_cast<double>(std::max(width, 200)), static_cast<double>(std::max(height, 200)),
            fan.curve.MaxFlow() * 1.05, std::max(topPressure, 1.0) * 1.1};
    std::string svg = FanText::Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\"", f.width)
                    + FanText::Format(" height=\"%.0f\">\n", f.height);
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += FanText::Format("<line x1=\"%.0f\"", kMargin) + FanText::Format(" y1=\"%.0f\"", f.Y(0))
         + FanText::Format(" x2=\"%.0f\"", f.X(f.maxFlow)) + FanText::Format(" y2=\"%.0f\" stroke=\"black\"/>\n", f.Y(0));
    svg += FanText::Format("<line x1=\"%.0f\"", kMargin) + FanText::Format(" y1=\"%.0f\"", f.Y(0))
         + FanText::Format(" x2=\"%.0f\"", kMargin) + FanText::Format(" y2=\"%.0f\" stroke=\"black\"/>\n", f.Y(f.maxPressure));
    svg += "<text x=\"" + FanText::Format("%.0f", f.width / 2) + "\" y=\"" + FanText::Format("%.0f", f.height - 15)
         + "\" font-family=\"Liberation Sans\" font-size=\"12\">qv [m3/h]</text>\n";
    svg += "<text x=\"5\" y=\"" + FanText::Format("%.0f", kMargin - 10) + "\" font-family=\"Liberation Sans\" font-size=\"12\">psf [Pa]</text>\n";
    const auto fit = ReferenceFit(fan.curve);
    for (double s : {1.0, 0.9, 0.8, 0.7, 0.6})
        svg += Polyline(f, fan, fit, s, ratio);
    if (duty) {
        // The duty pressure already holds at the duty density, so it is not multiplied by ratio.
        svg += Parabola(f, *duty);
        svg += FanText::Format("<circle cx=\"%.1f\"", f.X(duty->flow))
             + FanText::Format(" cy=\"%.1f\" r=\"4\" fill=\"red\"/>\n", f.Y(duty->staticPressure));
    }
    svg += "</svg>\n";

    QSaveFile out(file);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // leaves an existing chart as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(svg.data(), static_cast<qint64>(svg.size())) < 0 || !out.commit()) {
        error = QStringLiteral("Fan chart %1 cannot be written: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace FanChartWriter
