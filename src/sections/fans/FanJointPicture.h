#pragma once
// The flexible joint at a fan's outlet (accessory 56 at 157) in the unit drawing, over or beside
// the section's picture by where the outlet leaves (accessory 52): at the end of the fan's deck
// an upright joint beside the picture's outlet side, in its upper band for the motor position 148
// and its middle band for 176; inside a run a joint inside the picture's edge ("giuntovertInt",
// "giuntovertIntBasso"); through the roof (149, 619) a lying joint over the picture, over its
// second half or its first. Other motor positions, and a fan without the joint, draw none.
// Rectangles in the nominal frame of PictureOverlay. Stateless.
#include "sections/core/PictureOverlay.h"

namespace FanJointPicture {

struct Input
{
    int outlet = -1;           // accessory 52
    bool joint = false;        // accessory 56 at 157
    bool levelEnd = false;     // the fan ends its run on its deck
    bool mirrored = false;     // the picture shows the air running the other way
    double width = 0.0;        // the section picture's nominal width
};

PictureOverlays Of(const Input& in, const PictureSizeOf& sizeOf);

} // namespace FanJointPicture
