#pragma once
// The length of a plate heat-recovery section from its pack and its dampers, mm before the
// section's rounding to 10 mm: the turned pack by its layout (across both parts: each half of
// the pack's diagonal and 110 mm, or the height of an end damper on the top wall when larger;
// upright: the diagonal and 200 mm, a fitted recirculation damper's height, and 275 or 500 mm
// for a frontal outdoor or exhaust damper of the kind that needs it), a recirculation damper
// beside the pack with its frame and a casing corner, the length 2375/2380 that the casing
// builds as 2135 mm, and above 2275 mm the profiles of the split casing. A plain calculation.
#include <QString>

class PlateSectionLength
{
public:
    struct Damper
    {
        bool fitted = true;       // not only an opening (221 not 588)
        int position = -1;        // accessory 220
        int fitting = -1;         // accessory 221
        double height = 0.0;      // mm, the damper record's first size
    };
    struct Inputs
    {
        double side = 0.0;            // mm, the pack's side (rALTEZZA)
        int layout = 0;               // accessory 86: 230 across both parts, 231 upright
        Damper outdoor;
        Damper exhaust;
        int recirculation = -1;       // accessory 121 of the recirculation damper
        double recirculationHeight = 0.0;   // mm
        int corner = 0;               // mm, the casing's corner size
        int damperFrame = 0;          // mm, the section's damper frame width
        int profileWidth = 0;         // mm, the casing's panel profile
        int clearance = 0;            // mm, the series clearance
        double previous = 0.0;        // mm, the length before, kept for another layout
    };

    static double Of(const Inputs& in);
    // The turned pack alone: across, 2 × (R(side × 1.41 × 0.5 / 10) × 10 + 110); upright,
    // R(side × 1.41 / 10) × 10 + 200, R rounding halves away from zero.
    static double PackLength(double side, int layout);

private:
    static bool BesideThePack(int recirculation);
};
