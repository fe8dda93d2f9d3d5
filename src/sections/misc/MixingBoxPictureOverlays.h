#pragma once
// The pictures a mixing box draws beside its own picture in the unit drawing, by where each of
// its dampers sits: on the top wall the flexible joint above the damper; on the front the rain
// grille and the flexible joint beside the box (on its right where the box ends its run, in a
// stacked unit and in the return part, else on its left, over the upper half of the box at a run
// end); for a three-damper box its recirculation damper across the box. A two-damper box adds
// the pictures of its return-air damper's own choices. The damper itself is part of the box's
// picture (its name carries the damper's place). Sizes come from the pictures (PictureOverlay's
// nominal frame). Plain functions of the box's accessories; UI thread only.
#include "sections/core/PictureOverlay.h"

class CCamereMiscela;

class MixingBoxPictureOverlays
{
public:
    static PictureOverlays Of(const CCamereMiscela& box, const PictureSizeOf& sizeOf);
};
