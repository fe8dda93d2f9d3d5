#pragma once
// The casing of a series 1 unit of 35 mm panels as the section drawings read it, with an outer
// section of 1100 x 1600 mm: profile 40, clearance 15, corner 30, base line 70 / 2 - 15 = 20 mm,
// inner 1030 x 1530 mm, frame 1530 + 2 x 40 wide.
#include "sections/core/DrawingCasing.h"

inline DrawingCasing Series1Casing()
{
    DrawingCasing c;
    c.serie = 1;
    c.P = 40.0;
    c.T = 70.0;
    c.t = 35.0;
    c.k = 15.0;
    c.F = 20.0;
    c.corner = 30.0;
    c.innerWidth = 1530.0;
    c.innerHeight = 1030.0;
    c.outerWidth = 1600.0;
    c.outerHeight = 1100.0;
    c.frameWidth = 1610.0;
    c.supplyInnerWidth = 1530.0;
    return c;
}
