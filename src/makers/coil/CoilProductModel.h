#pragma once
// The product side of a rated coil: overall sizes from the family's frame allowances, masses of
// tubes, fins, frame and headers, cost from material prices and labour per tube and circuit
// (grows with size and rows), internal volume, connection size (the smallest catalogue size
// that keeps the velocity in the connection within the catalogue's limit) and designation.
#include "makers/coil/ConnectionSize.h"
#include "makers/coil/CoilConstruction.h"
#include "makers/coil/CoilProduct.h"

class CoilProductModel
{
public:
    // `connection` is the connection already chosen (ConnectionFor); `prefix` starts the designation.
    static CoilProduct Build(const CoilConstruction& coil, const CoilMaterial& frame, const ConnectionSize& connection,
                             const QString& prefix);

    // Smallest size of `sizes` whose velocity for `volumeFlow` (m³/s) stays within `maxVelocity`;
    // the largest size when none does.
    static const ConnectionSize& ConnectionFor(const std::vector<ConnectionSize>& sizes, double volumeFlow,
                                               double maxVelocity);
};
