/*
 * Looks up the request's codes in the catalogue, settles the finned size in mm, checks it against
 * the family's limits and only then writes the construction in metres. Every check returns before
 * `out` is touched, so a refused design leaves the caller's construction as it was. `frame` is
 * assigned ahead of the first check and can be null after an error.
 */
#include "makers/coil/CoilConstructionBuilder.h"

#include "makers/coil/CoilRatingCodes.h"

#include <algorithm>
#include <cmath>

int CoilConstructionBuilder::Build(const CoilDesign& design, CoilConstruction& out, const CoilMaterial*& frame) const
{
    using namespace CoilRatingCodes;
    const CoilFamily* family = m_catalogue.Family(design.geometryCode);
    const CoilMaterial* tube = design.tubeCode != 0 ? m_catalogue.TubeByCode(design.tubeCode)
                                                  : m_catalogue.TubeByListMaterial(design.tubeListMaterial);
    const CoilMaterial* fin = m_catalogue.Fin(design.finMaterial != 0 ? design.finMaterial : 1);
    frame = m_catalogue.Frame(design.frameCode != 0 ? design.frameCode : 11);
    if (!family || !tube || !fin || !frame)
        return kBadGeometry;

    double length = design.finnedLength;
    double height = design.finnedHeight;
    // The free size counts only when both finned sizes are absent; with just one given, the other
    // stays 0 and the range check below refuses the design.
    if (length <= 0.0 && height <= 0.0 && design.freeWidth > 0.0 && design.freeHeight > 0.0) {
        length = design.freeWidth - 2.0 * family->frameSide - family->headerSpace;
        height = std::fmin(design.freeHeight - 2.0 * family->frameTopBottom, family->maxFinnedHeight);
    }
    // The small term keeps a height that is an exact multiple of the pitch from losing a tube to
    // floating-point division. At a 60 mm pitch, 1000 mm gives 16 tubes and a finned height of
    // 0.96 m.
    const int tubesPerRow = static_cast<int>(std::floor(height / family->tubePitch + 1e-9));
    if (length < 100.0 || tubesPerRow < 1 || length > family->maxFinnedLength || height > family->maxFinnedHeight)
        return kBadDimensions;

    const double finThickness = design.finThickness > 0.0 ? design.finThickness : family->defaultFinThickness;
    const double tubeWall = design.tubeWall > 0.0 ? design.tubeWall : family->defaultTubeWall;
    const bool listed = std::any_of(family->finPitches.begin(), family->finPitches.end(),
                                    [&design](double pitch) { return std::fabs(pitch - design.finPitch) < 0.05; });
    if (!listed || design.finPitch < finThickness + 1.0)
        return kBadFinPitch;
    // The bore must stay wider than half the outside diameter: a 16 mm tube needs a wall below 4
    // mm.
    if (tubeWall <= 0.0 || 2.0 * tubeWall >= family->tubeOuterDiameter / 2.0)
        return kBadGeometry;

    out = CoilConstruction{};
    out.family = family;
    out.tube = tube;
    out.fin = fin;
    out.finnedLength = length / 1000.0;
    out.tubesPerRow = tubesPerRow;
    out.finnedHeight = tubesPerRow * family->tubePitch / 1000.0;
    out.finPitch = design.finPitch / 1000.0;
    out.finThickness = finThickness / 1000.0;
    out.tubeWall = tubeWall / 1000.0;
    // A negative margin counts as 0; a margin of 25 % gives 0.8.
    out.surfaceFactor = 1.0 / (1.0 + std::fmax(design.safetyMargin, 0.0) / 100.0);
    return kNone;
}
