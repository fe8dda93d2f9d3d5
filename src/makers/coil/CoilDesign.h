#pragma once
// The construction part of a rating request, in the request's own units (mm, codes), before the
// catalogue turns it into a CoilConstruction.
struct CoilDesign
{
    int geometryCode = 0;
    int tubeCode = 0;              // rater code (1, 3, 17, 6); 0 = take tubeListMaterial
    int tubeListMaterial = 0;      // tube-list material 0 to 4
    double tubeWall = 0.0;         // mm; 0 = the family's default
    int finMaterial = 0;           // 0 = aluminium
    double finThickness = 0.0;     // mm; 0 = the family's default
    double finPitch = 0.0;         // mm, one of the family's pitches
    double finnedLength = 0.0;     // mm
    double finnedHeight = 0.0;     // mm
    double freeWidth = 0.0;        // mm: with no finned sizes, the coil is sized to fit
    double freeHeight = 0.0;       // mm
    int frameCode = 0;             // 0 = galvanised steel (11)
    double safetyMargin = 0.0;     // %
};
