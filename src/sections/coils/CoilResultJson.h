#pragma once
// The figures of a coil rating that the coil's own table has no column for, as the JSON object
// kept in SEZIONE_RISULTATI: the product data (cost, weight, dry drop, sizes, thicknesses), the
// check's liquid flow and velocity, and the rating results the two-phase tables leave out (coil
// depth, liquid outlet, inlet humidity, sensible ratio, condensate). Reading takes the fields it
// finds and leaves the others as they were. The value to reach is kept as the user entered it,
// rated or not, with whether the user set it and the inlet air. Pure functions.
#include "sections/coils/CoilProductData.h"
#include "sections/coils/CoilSectionRow.h"

#include <QJsonObject>

struct CoilKeptResult
{
    double target = 0.0;                // the value to reach as entered, in the sense of TipoPotenza
    bool targetTyped = false;           // the user set the value to reach (the air treatment keeps it)
    bool inletTyped = false;            // the user set the inlet air (the unit's air does not replace it)
    bool rated = false;                 // the figures below hold a rating
    CoilProductData product;
    double checkLiquidFlow = 0.0;       // l/h
    double checkLiquidVelocity = 0.0;   // m/s
    short depth = 0;                    // mm (Spessore)
    double liquidOutlet = 0.0;          // °C (TLOUT1)
    double inletHumidity = 0.0;         // % (UMGIN1)
    double sensibleRatio = 0.0;         // RappST
    double condensate = 0.0;            // kg/h (Condensa)

    // The row's rating results kept here, and back.
    void TakeRow(const CoilSectionRow& row);
    void GiveRow(CoilSectionRow& row) const;
};

namespace CoilResultJson {

// The target and the typed flags always, the rating's figures when `kept.rated`.
QJsonObject Write(const CoilKeptResult& kept);
// `kept` is filled from what `object` holds; `rated` tells whether it held a rating's figures.
// False when it holds not even the target.
bool Read(const QJsonObject& object, CoilKeptResult& kept);

} // namespace CoilResultJson
