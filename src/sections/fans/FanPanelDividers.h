#pragma once
// The divider profiles a fan that is not a plug fan asks for in a wide unit, so that no panel
// beside its outlet grows beyond the unit's panel-size limits: with the motor beside the fan
// (outlet positions 148 and 176) two upright profiles on the end wall 2 framing a first panel
// of PANNELLO1 (and, for a 1000 mm impeller, two short cross pieces above and below its
// outlet); otherwise two profiles on the roof along the section, and a cross profile at its
// start when the section does not start its module. Stateless; all lengths in mm.
class IPanelModule;

class FanPanelDividers
{
public:
    static constexpr double kLeastPartWidth = 1800.0;   // mm: narrower parts take no dividers

    struct Input
    {
        int outlet = -1;                 // accessory 52, -1 when not set
        int diameter = 0;                // impeller
        double corner = 0.0;             // c
        double firstPanel = 0.0;         // P1, the unit's first panel length (PANNELLO1)
        double minPanel = 0.0;           // the smaller of the unit's two panel-size limits
        double maxPanel = 0.0;           // the larger one
        double supplyInnerWidth = 0.0;   // IW
        double supplyInnerHeight = 0.0;
        double partInnerWidth = 0.0;     // of the part holding the section
        double partInnerHeight = 0.0;
        double endWallHeight = 0.0;      // W: the section's height less twice the profile width
        double length = 0.0;             // L, the fan's length
        double sectionStart = 0.0;       // s, where the section starts in its module
        bool startsModule = false;
        bool levelEnd = false;
    };

    // Adds the profiles `in` asks for to `module`; none when no panel would exceed a limit.
    static void Add(IPanelModule& module, const Input& in);

private:
    static void AddEndWallDividers(IPanelModule& module, const Input& in, double x0);
    static void AddRoofDividers(IPanelModule& module, const Input& in, double x0);
    // Whether a wall of the two sizes needs dividers: the larger over the upper limit, or at a
    // deck end the smaller over the lower one.
    static bool Exceeds(const Input& in, double a, double b);
};
