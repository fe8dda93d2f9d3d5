#pragma once
// Marks a section's panels in its module's panel lists: a door panel is the first unmarked
// panel of a side wall whose clear opening is the section's panel length by the wall's inner
// height, either way round, and at least the section's least panel width; a span mark goes on
// every panel of the walls along the module (side walls, roof, floor) that lies within a run
// of the module. Sizes match within 2 mm, as the panelisation matches its profiles. Borrows the
// module for one marking pass; UI thread only.
class IPanelModule;

class DoorPanelMarks
{
public:
    static constexpr double kMatch = 2.0;   // mm

    struct Door
    {
        double panelLength = 0.0;   // mm along the wall
        double height = 0.0;        // mm: the inner height
        double minWidth = 0.0;      // mm: the least opening along the wall
        int mark = 0;
    };

    explicit DoorPanelMarks(IPanelModule& module) : m_module(module) {}

    // Marks the door panel of `door` on interface wall `wall`; false when no panel fits.
    bool MarkDoor(int wall, const Door& door) const;
    // Marks with `mark` every panel of the walls along the module that lies from `start` to
    // `end` mm into the module, or every panel of those walls when `whole` is set.
    void MarkSpan(double start, double end, bool whole, int mark) const;

    // True when two sizes match within kMatch.
    static bool Same(double a, double b);
    // True when panel `index` of `wall` has a clear opening of `a` by `b` mm, either way round.
    static bool OpeningFits(const IPanelModule& module, int wall, int index, double a, double b);
    // True when panel `index` of `wall` has a clear opening of `length` mm along the wall.
    static bool OpeningAlongIs(const IPanelModule& module, int wall, int index, double length);

private:
    IPanelModule& m_module;
};
