#pragma once
// Everything a coil rating needs beside the engine: the section's stored members (inputs and
// last results), its kind policy, the value to reach, the air flow of its unit part, and what
// the unit answers about it (site pressure, size class, casing, fans upstream, design limits).
// The section fills one from itself and its unit; tests fill one by hand. A plain value.
#include "sections/coils/CoilKindPolicy.h"
#include "sections/coils/CoilSectionRow.h"
#include "sections/coils/TwoPhaseSide.h"

struct CoilRatingRequest
{
    CoilSectionRow row;
    const CoilKindPolicy* policy = nullptr;
    double requiredValue = 0.0;        // ValoreRichiesto, in the sense of row.TipoPotenza
    double airFlow = 0.0;              // m³/h of the unit part (PortataAria)
    double faceVelocity = 0.0;         // m/s of the unit part
    double sitePressure = 101325.0;    // Pa
    int sizeClass = 0;                 // the unit's UnitSizeClass
    double partOuterWidth = 0.0;       // mm, of the unit part holding the coil
    double partOuterHeight = 0.0;      // mm
    bool noFanUpstream = true;         // no fan between the start of the coil's part and the coil
    bool lastOnLevel = false;          // the coil is the last section of its level of the unit
    double minDesignTemp = -40.0;      // °C
    double maxDesignTemp = 70.0;       // °C
    bool lampRefused = false;          // the germicidal option is not offered for the unit size
    TwoPhaseSide twoPhase;             // saturation side of a condensing or direct-expansion coil
};
