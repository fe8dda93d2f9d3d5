#pragma once
// Turns a CoilDesign into a CoilConstruction with the catalogue: family, materials,
// finned size rounded down to whole tubes (or fitted into the free size), fin and tube sizes.
#include "makers/coil/CoilCatalogue.h"
#include "makers/coil/CoilConstruction.h"
#include "makers/coil/CoilDesign.h"

class CoilConstructionBuilder
{
public:
    explicit CoilConstructionBuilder(const CoilCatalogue& catalogue) : m_catalogue(catalogue) {}

    // 0 and `out` filled (rows and circuits left 0), or a CoilRatingCodes error; `frame` is the
    // frame material to price.
    int Build(const CoilDesign& design, CoilConstruction& out, const CoilMaterial*& frame) const;

private:
    const CoilCatalogue& m_catalogue;
};
