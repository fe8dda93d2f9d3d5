#pragma once
// The labour times of one structure component of the casing (columns 8 to 11 of its
// [COMPONENTI STRUTTURA] row) and the running sums the costing keeps with them. All zero when
// new. A plain value.
#include <array>

struct TempiStrut
{
    std::array<double, 20> Accumuli{};  // running sums of the costing
    double Tempo1 = 0.0;
    double Tempo2 = 0.0;
    double Tempo3 = 0.0;
    double Tempo4 = 0.0;

    bool operator==(const TempiStrut&) const = default;
};
