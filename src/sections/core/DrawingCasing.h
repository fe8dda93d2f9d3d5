#pragma once
// The casing values of a unit that the production-drawing routines of a section read, taken for
// the unit part holding one section position: profile width P, double and single panel
// thickness T and t, series clearance k, frame offset F, corner size, damper depth S, the inner,
// outer and frame sizes and the two side options. All mm. A plain value.
class IUnitGeometry;

struct DrawingCasing
{
    int serie = 0;
    double P = 0.0;              // panel profile width
    double T = 0.0;              // double panel thickness
    double t = 0.0;              // panel thickness
    double k = 0.0;              // series clearance
    double F = 0.0;              // frame offset
    double corner = 0.0;         // corner size
    double S = 0.0;              // damper depth along the air flow
    double innerWidth = 0.0;
    double innerHeight = 0.0;
    double outerWidth = 0.0;
    double outerHeight = 0.0;
    double frameWidth = 0.0;     // inner width + 2 P
    double supplyInnerWidth = 0.0;
    int firstSideOption = 0;
    int secondSideOption = 0;

    // The values at 1-based `position` of `unit`.
    static DrawingCasing At(const IUnitGeometry& unit, int position);
};
