/*
 * Works out sizes, masses, cost, content and designation of a coil whose construction is complete.
 * ConnectionFor picks the connection first, because Build derives the header diameter, and with it
 * header mass and volume, from that size. Family and connection sizes are in mm while the
 * construction is in metres, hence the factors of 1000. Rows and circuits must be filled in
 * beforehand, as CoilConstructionBuilder leaves them 0.
 */
#include "makers/coil/CoilProductModel.h"

#include <cmath>
#include <vector>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kHeaderWall = 0.0025;       // m
constexpr double kSteelDensity = 7850.0;     // kg/m³
constexpr double kHeaderPrice = 3.5;         // euro/kg
constexpr double kConnectionCost = 12.0;     // euro per connection
constexpr double kBendAllowance = 1.08;      // tube length added by the return bends
}

const ConnectionSize& CoilProductModel::ConnectionFor(const std::vector<ConnectionSize>& sizes, double volumeFlow,
                                                      double maxVelocity)
{
    // The first fit is returned, so `sizes` must run from small to large and hold at least one
    // entry for back(). A flow of 0.001 m³/s at 1.5 m/s needs a bore of about 29.1 mm. The
    // returned reference points into `sizes`.
    for (const ConnectionSize& size : sizes) {
        const double d = size.innerDiameter / 1000.0;
        if (volumeFlow / (kPi * d * d / 4.0) <= maxVelocity)
            return size;
    }
    return sizes.back();
}

CoilProduct CoilProductModel::Build(const CoilConstruction& coil, const CoilMaterial& frame,
                                    const ConnectionSize& connection, const QString& prefix)
{
    const CoilFamily& f = *coil.family;
    CoilProduct p;
    const double lengthMm = coil.finnedLength * 1000.0;
    const double heightMm = coil.finnedHeight * 1000.0;
    p.overallWidth = lengthMm + 2.0 * f.frameSide + f.headerSpace;
    p.overallHeight = heightMm + 2.0 * f.frameTopBottom;
    p.coilDepth = coil.rows * f.rowPitch + f.depthAllowance;
    // Measured between tube centres: 4 rows at a 30 mm row pitch give 90 mm.
    p.packDepth = (coil.rows - 1) * f.rowPitch;
    const double connectionOuter = connection.innerDiameter + 6.0;
    p.headerDimension = f.headerSpace + std::round(connectionOuter / 2.0);
    p.connectionDistance = heightMm - f.tubePitch;

    const double tubes = static_cast<double>(coil.tubesPerRow) * coil.rows;
    const double outer = f.tubeOuterDiameter / 1000.0;
    const double inner = outer - 2.0 * coil.tubeWall;
    // Each tube also passes through the frame flange at both ends, which the finned length leaves
    // out.
    const double tubeLength = tubes * (coil.finnedLength + 2.0 * f.frameSide / 1000.0) * kBendAllowance;
    // Mean diameter times wall times pi is the exact metal section of the tube.
    const double tubeMass = kPi * (outer - coil.tubeWall) * coil.tubeWall * tubeLength * coil.tube->density;

    // Area of one fin in m², less the holes the tubes pass through.
    const double plateArea = coil.finnedHeight * coil.rows * f.rowPitch / 1000.0
                           - tubes * kPi * outer * outer / 4.0;
    // Length over pitch is the number of fins, left unrounded: 1 m at 2.5 mm gives 400.
    const double finMass = coil.finnedLength / coil.finPitch * plateArea * coil.finThickness * coil.fin->density;

    const double depth = p.coilDepth / 1000.0;
    // Two sides plus top and bottom; the faces the air crosses are open.
    const double frameArea = 2.0 * depth * p.overallHeight / 1000.0 + 2.0 * depth * p.overallWidth / 1000.0;
    const double frameMass = frameArea * frame.sheetThickness / 1000.0 * frame.density;

    // The header is 10 mm wider than the connection: a 36 mm bore gives 42 mm outside and a 52 mm
    // header.
    const double headerOuter = connectionOuter / 1000.0 + 0.01;
    const double headerMass = 2.0 * kPi * headerOuter * kHeaderWall * coil.finnedHeight * kSteelDensity;

    p.weight = tubeMass + finMass + frameMass + headerMass;
    // Labour is charged for whole circuits, so 7.5 circuits cost as much as 8.
    p.cost = tubeMass * coil.tube->price + finMass * coil.fin->price + frameMass * frame.price
           + headerMass * kHeaderPrice + 2.0 * kConnectionCost + f.labourPerTube * tubes
           + f.labourPerCircuit * std::ceil(coil.circuits) + f.fixedCost;
    const double headerInner = headerOuter - 2.0 * kHeaderWall;
    // Tubes count over the finned length alone, without flanges or bends; the second term adds the
    // two headers.
    p.internalVolume = tubes * kPi * inner * inner / 4.0 * coil.finnedLength
                     + 2.0 * kPi * headerInner * headerInner / 4.0 * coil.finnedHeight;
    p.connection = connection.text;
    // Prefix and name go in through one arg call, so a percent sign in the prefix is not taken for
    // a placeholder. Four rows of 20 tubes, 1500 mm long at 2.5 mm pitch, read "4R-20T-1500-2.5".
    p.designation = QStringLiteral("%1 %2-%3R-%4T-%5-%6 C%7")
                        .arg(prefix, QString::fromStdString(f.name))
                        .arg(coil.rows)
                        .arg(coil.tubesPerRow)
                        .arg(std::lround(lengthMm))
                        .arg(coil.finPitch * 1000.0, 0, 'f', 1)
                        .arg(connection.text);
    return p;
}
