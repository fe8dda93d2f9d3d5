#include "makers/coil/CoilConstructionBuilder.h"

#include "makers/coil/CoilRatingCodes.h"

#include <cmath>

int CoilConstructionBuilder::Build(const CoilSpecification& spec, CoilConstruction& out, const CoilMaterial*& frame) const
{
    using namespace CoilRatingCodes;
    const CoilFamily* family = m_catalogue.Family(spec.geometryCode);
    const CoilMaterial* tube = spec.tubeCode != 0 ? m_catalogue.TubeByCode(spec.tubeCode)
                                                  : m_catalogue.TubeByListMaterial(spec.tubeListMaterial);
    const CoilMaterial* fin = m_catalogue.Fin(spec.finMaterial != 0 ? spec.finMaterial : 1);
    frame = m_catalogue.Frame(spec.frameCode != 0 ? spec.frameCode : 11);
    if (!family || !tube || !fin || !frame)
        return kBadGeometry;

    double length = spec.finnedLength;
    double height = spec.finnedHeight;
    if (length <= 0.0 && height <= 0.0 && spec.freeWidth > 0.0 && spec.freeHeight > 0.0) {
        length = spec.freeWidth - 2.0 * family->frameSide - family->headerSpace;
        height = std::fmin(spec.freeHeight - 2.0 * family->frameTopBottom, family->maxFinnedHeight);
    }
    const int tubesPerRow = static_cast<int>(std::floor(height / family->tubePitch + 1e-9));
    if (length < 100.0 || tubesPerRow < 1 || length > family->maxFinnedLength || height > family->maxFinnedHeight)
        return kBadDimensions;

    const double finThickness = spec.finThickness > 0.0 ? spec.finThickness : family->defaultFinThickness;
    const double tubeWall = spec.tubeWall > 0.0 ? spec.tubeWall : family->defaultTubeWall;
    if (spec.finPitch < 1.5 || spec.finPitch > 15.0 || spec.finPitch < finThickness + 1.0)
        return kBadFinPitch;
    if (tubeWall <= 0.0 || 2.0 * tubeWall >= family->tubeOuterDiameter / 2.0)
        return kBadGeometry;

    out = CoilConstruction{};
    out.family = family;
    out.tube = tube;
    out.fin = fin;
    out.finnedLength = length / 1000.0;
    out.tubesPerRow = tubesPerRow;
    out.finnedHeight = tubesPerRow * family->tubePitch / 1000.0;
    out.finPitch = spec.finPitch / 1000.0;
    out.finThickness = finThickness / 1000.0;
    out.tubeWall = tubeWall / 1000.0;
    out.surfaceFactor = 1.0 / (1.0 + std::fmax(spec.safetyMargin, 0.0) / 100.0);
    return kNone;
}
