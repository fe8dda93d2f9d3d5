#pragma once
// What a rating knows of one coil: family, materials, finned size, tubes, fins and circuits.
// SI units (m). Borrowed catalogue pointers; the catalogue outlives the construction.
#include "makers/coil/CoilFamily.h"
#include "makers/coil/CoilMaterial.h"

struct CoilConstruction
{
    const CoilFamily* family = nullptr;
    const CoilMaterial* tube = nullptr;
    const CoilMaterial* fin = nullptr;
    double finnedLength = 0.0;     // m, along the tubes
    double finnedHeight = 0.0;     // m, tubesPerRow × tube pitch
    int tubesPerRow = 0;
    int rows = 0;
    double finPitch = 0.0;         // m
    double finThickness = 0.0;     // m
    double tubeWall = 0.0;         // m
    double circuits = 0.0;         // may be fractional
    double surfaceFactor = 1.0;    // 1/(1 + safety margin)
};
