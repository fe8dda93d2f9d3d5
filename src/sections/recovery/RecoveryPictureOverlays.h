#pragma once
// The damper pictures a heat-recovery section draws over its exchanger in the unit drawing. The
// plate section: its outdoor-air and exhaust dampers (frontal or on the top wall, each with its
// filter bank, louvre and flexible joint) when both sit frontally or on top, and its
// recirculation damper. The rotary section: its recirculation damper over the wheel. Sizes come
// from the pictures themselves (PictureOverlay's nominal frame, where the section's picture is
// as wide as its width percentage and 100 high), placed by fixed fractions of the section's
// picture. Plain functions of the section's damper accessories; UI thread only.
#include "sections/core/PictureOverlay.h"

class CRecuperatoreSect;

class RecoveryPictureOverlays
{
public:
    // One outdoor-air or exhaust damper's choices as its pictures read them (accessory values;
    // -1 where the damper has no such accessory).
    struct DamperChoice
    {
        int position = -1;      // 220: frontal 586 or top wall 584
        int fitted = -1;        // 221: 588 opening only, 587 outside, 589 inside the casing
        bool filter = false;    // 238 other than 638
        bool louvre = false;    // 91 = 242
        bool joint = false;     // 92 = 244
    };
    // What the plate section's pictures depend on.
    struct PlateChoices
    {
        DamperChoice outdoor;
        DamperChoice exhaust;
        int recirculation = -1;    // 121 of the recirculation damper
        bool bypassBeside = false; // 89 = 525
        double width = 130.0;      // the section picture's width percentage
    };

    static PictureOverlays Plate(const CRecuperatoreSect& section, const PictureSizeOf& sizeOf);
    static PictureOverlays Plate(const PlateChoices& choices, const PictureSizeOf& sizeOf);
    static PictureOverlays Rotary(const CRecuperatoreSect& section, const PictureSizeOf& sizeOf);
};
