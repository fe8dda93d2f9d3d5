#pragma once
// One coil of a run-around pair as the pair rating takes it: its air (flow, winter and summer
// inlet states), its finned face, rows and fin pitch, and its construction codes. A plain value.
struct RecoveryPairSide
{
    double airFlow = 0.0;         // m³/h
    double inletTemp = 0.0;       // °C, winter
    double inletRh = 0.0;         // %
    double summerTemp = 0.0;      // °C
    double summerRh = 0.0;        // %
    double finnedLength = 0.0;    // mm
    double finnedHeight = 0.0;    // mm
    int rows = 0;
    int circuits = 0;             // 0 = chosen by the rater
    double finPitch = 2.5;        // mm
    int geometry = 1;
    double finCode = 1.0;
    double finThickness = 0.12;   // mm
    double tubeCode = 0.0;
    double tubeThickness = 0.4;   // mm
    int frameMaterial = 0;        // MATTELAIO
};
