#pragma once
// The curve buffers of the second maker's service for one fan at one air density: 15 curves of
// 10 floats each, [label, c0 ... c6, first x, last x], with x the flow in m³/h and y the total
// pressure in Pa, y = c0 + c1 x + ... + c6 x^6. Built from least-squares fits of the fan's data.
#include "makers/fans/FanModel.h"

#include <array>

struct GebhardtGraphs
{
    using Buffer = std::array<float, 150>;
    Buffer speed{};       // iso-speed curves, label rpm
    Buffer efficiency{};  // iso-efficiency lines (total efficiency), label %
    Buffer power{};       // iso-shaft-power lines, label kW
    Buffer sound{};       // iso-sound lines (inlet), label dB(A)
    std::array<float, 20> limits{};   // the curve at the maximum speed, the stall limit

    // Degree of the polynomials written (the buffers have room for 6).
    static constexpr int kDegree = 4;
    // Lowest speed drawn, as a fraction of the maximum speed.
    static constexpr double kMinSpeedRatio = 0.3;

    static GebhardtGraphs Build(const FanModel& fan, double density);
};
