#pragma once
// One machining of a sheet-metal part: six numbers, two small numbers, three numbers, a small
// number, a number and six further numbers, all zero when new; their meaning belongs to the
// sections that set them. A plain value.
#include <array>

struct lavlamiera
{
    std::array<double, 6> Valori1{};
    short Num1 = 0;
    short Num2 = 0;
    std::array<double, 3> Valori2{};
    short Num3 = 0;
    int Num4 = 0;
    std::array<double, 6> Valori3{};

    bool operator==(const lavlamiera&) const = default;
};
