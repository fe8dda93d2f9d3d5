#pragma once
// The production-drawing entities of frame profiles and of a tunnel's UV lamps: the cross
// section of a frame profile (a square of the profile size, with the panel's seat when a panel
// stands in it, turned for the door wall), a profile outline whose corners are rounded (the
// fan's support profiles), and the germicidal lamps spaced across the part with their texts
// "LAMPG H%0.f". Lengths mm. Keeps nothing.
#include "sections/core/GermicidalLamp.h"

class CadEntityWriter;

class ProfileEntities
{
public:
    static constexpr double kProfileSize = 20.0;      // mm, the drawn profile's side
    static constexpr double kCornerRadius = 66.79;    // mm, the rounded profile's corner
    static constexpr double kQuarterTurn = 1.57075;   // rad, the arc of one rounded corner
    static constexpr int kArc = 15;                   // entity type: arc by centre, radius, angles
    static constexpr int kText = 14;                  // entity type: text at (x1, y2), height x2

    // A frame profile's cross section of side `size` at (x, y) on `wall`: the square and, with
    // `panel`, the panel's seat across its middle (vertical or horizontal by the door wall's
    // orientation). The production sheet draws the door panels' frames with it.
    static void DrawProfileShape(CadEntityWriter& out, int wall, double x, double y, bool vertical, bool panel,
                                 double size);
    // The outline of a profile `width` x `height` from (x, y) with its four corners rounded by
    // the corner radius (less on a profile too small for it): four lines and four arcs.
    static void DrawRoundedProfile(CadEntityWriter& out, int wall, double x, double y, double width, double height);

    // The lamps of `lamps` in a section from `x` along the unit: in the side view (wall 1) each
    // lamp's tube of the lamp length centred in `innerHeight` above `base`; in the plan (wall 4)
    // their holders spaced evenly across `innerWidth` from `base`; one text of the lamp height.
    static void DrawGermicidalLamps(CadEntityWriter& out, const GermicidalLamp& lamps, double x, double base,
                                    double innerWidth, double innerHeight);
};
