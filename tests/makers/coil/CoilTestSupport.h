#pragma once
// Shared pieces of the coil rater tests: the catalogue of the source tree and typical requests.
#include "makers/coil/CoilCatalogue.h"
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/RecoveryCoilInput.h"

#include <gtest/gtest.h>

inline const CoilCatalogue& TestCatalogue()
{
    static const CoilCatalogue catalogue = [] {
        CoilCatalogue c;
        QString error;
        EXPECT_TRUE(c.Load(OVU_SOURCE_DIR "/share/coil", error)) << error.toStdString();
        return c;
    }();
    return catalogue;
}

// A P60 water coil 1500 × 1200 mm finned, 10000 m³/h, copper tubes, 0.11 mm aluminium fins.
inline CoilRatingInput WaterCoil(double airTemp, double airRh, double liquidIn)
{
    CoilRatingInput in;
    in.geometryCode = 1.0;
    in.airInletTemp = airTemp;
    in.airInletRh = airRh;
    in.airFlow = 10000.0;
    in.tubeMaterialCode = 1.0;
    in.finPitch = 2.5;
    in.finnedLength = 1500.0;
    in.finnedHeight = 1200.0;
    in.liquidInletTemp = liquidIn;
    in.fluidCode = 1.0;
    in.frameMaterialCode = 11.0;
    in.constantTwo = 2.0;
    in.coilFamily = 1.0;
    in.finMaterial = 1.0;
    in.finThickness = 0.11;
    in.tubeThickness = 0.4;
    in.constant25 = 25.0;
    in.constant15 = 15.0;
    return in;
}

// A run-around pair of two P60 coils 1500 × 1200 mm, 6 rows, 30 % ethylene glycol by mass.
inline RecoveryCoilInput RecoveryPair()
{
    RecoveryCoilInput p;
    p.constantOne = 1.0;
    p.constantTwo = 2.0;
    p.constantThree = 3.0;
    p.glycolFamily = 1.0;
    p.glycolPercentB = 30.0;
    p.supplyAirFlow = 10000.0;
    p.supplyAirInletTemp = -5.0;
    p.supplyAirInletRh = 80.0;
    p.supplyFinnedLength = 1500.0;
    p.supplyFinnedHeight = 1200.0;
    p.supplyRows = 6.0;
    p.supplyFinPitch = 2.5;
    p.exhaustAirFlow = 10000.0;
    p.exhaustAirInletTemp = 22.0;
    p.exhaustAirInletRh = 40.0;
    p.exhaustFinnedLength = 1500.0;
    p.exhaustFinnedHeight = 1200.0;
    p.exhaustRows = 6.0;
    p.exhaustFinPitch = 2.5;
    p.supplyGeometry = p.exhaustGeometry = 1.0;
    p.supplyFinCode = p.exhaustFinCode = 1.0;
    p.supplyFinThickness = p.exhaustFinThickness = 0.11;
    p.supplyTubeThickness = p.exhaustTubeThickness = 0.4;
    p.supplyFrameCode = p.exhaustFrameCode = 11.0;
    return p;
}
