#pragma once
// Mixing box with one, two or three dampers (kinds 6, 7, 8).
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "sections/misc/MixingBoxAir.h"

class CCamereMiscela : public CBaseSectGrid
{
public:
    CCamereMiscela(ISectionUnit* unit, int kind);

    // Around a transport split the box counts with its length, or with half of it on either
    // side when it is a long transport-split box.
    double GetSplitLengthBefore() const override { return SplitPart(); }
    double GetSplitLengthAfter() const override { return SplitPart(); }
    // A one-damper box whose damper type (accessory 26) lets a transport split pass through it.
    static bool IsTransportSplitBox(const CBaseSect& section);

    MixingBoxAir m_air;

private:
    double SplitPart() const;
};
