#pragma once
// One curve of a fan chart: its points (x air flow in m³/h, y pressure in Pa or the curve's own
// quantity) and how it is drawn and labelled. Kinds: 0 drawn 2 pixels wide; 1 speed, 3 power and
// 4 sound curves carry the titles "[RPM]", "[kW]" and "[dB]"; 2 labels its value as a whole
// number; a one-point curve is a working point. Plain value.
#include <QPointF>
#include <QString>
#include <vector>

struct FanChartCurve
{
    static constexpr int kWidePen = 0;
    static constexpr int kSpeed = 1;
    static constexpr int kWholeLabel = 2;
    static constexpr int kPower = 3;
    static constexpr int kSound = 4;
    static constexpr int kOther = 5;
    static constexpr int kLabelFirst = 0;
    static constexpr int kLabelLast = 1;
    static constexpr int kLabelMiddle = 2;
    static constexpr unsigned kRed = 255;   // COLORREF order: 0x00BBGGRR

    std::vector<QPointF> points;
    double value = 0.0;            // what the curve stands for (rpm, kW, dB(A) ...), its label
    double flowMin = 0.0;          // m³/h
    double flowMax = 0.0;          // m³/h
    unsigned colour = 0;           // 0x00BBGGRR
    int kind = kOther;
    bool flag = false;             // carried, not drawn
    bool showLabel = false;
    int labelPos = kLabelMiddle;
    QString text;                  // carried, not drawn; never holds ";"

    bool operator==(const FanChartCurve&) const = default;
};

struct FanChart
{
    std::vector<FanChartCurve> curves;
    bool logScale = false;
    bool totalPressure = true;     // the pressure axis: total ("P Tot.") or static ("P Stat.")

    bool operator==(const FanChart&) const = default;
};
