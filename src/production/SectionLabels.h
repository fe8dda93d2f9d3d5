#pragma once
// The section labels of the side views: one leader per section, from (x, n) to (x + 2, t),
// whose text is the section's position in the unit. Module by module (the technical
// compartment, modules left out and pieces 2 and up get none), each section at the middle of
// its drawn length in its module, where the sheet draws that point of the module (turned with
// a module drawn the other way); a section already labelled in an earlier piece is labelled once, unless the
// module is an ordinary piece (0), which labels its sections again. A section whose half
// length (less 50 above 110 mm) is 0 gets none, unless it is a one-damper mixing box; a
// three-damper box of a unit that is not stacked is labelled when it is longer than the
// unit's longest piece or its frame is at least 2400 mm wide.
// The level of each label: below the unit (n -150, t -380), above it (t = Q - 20, n = t - 160
// - 2P but at least Q - 150) or over its top (t = Q - 50, n = Q - 2P - 30), Q the unit's
// height and P its profile width; t 100 higher when the panel chains are hidden. The
// sections of a stacked unit's upper row, of a module on the upper line and of the upper deck
// go over the top; a split unit labels the sections before its split below and the others
// above; a unit without a return part above, and any other below.
// Labels below the unit are lowered further by `belowShift` when the sheet's dimension chains
// reach lower than the level they take, so that their numbers stay clear of the chains.
// A plain computation over borrowed modules; any thread.
#include "production/infoPannelliSezione.h"

#include <QString>

#include <functional>
#include <vector>

struct SectionLabel
{
    double x = 0.0;   // mm on the sheet, along the unit
    double n = 0.0;   // the leader's point, mm above the unit's base
    double t = 0.0;   // the level of its text
    QString text;
};

class SectionLabels
{
public:
    static constexpr double kLowerPoint = -150.0;
    static constexpr double kLowerText = -380.0;

    struct Unit
    {
        bool stacked = false;
        int posRipresa = -1;           // position of the junction section; -1 without a return part
        bool split = false;            // the unit continues on a second row at a section
        int splitIndex = -1;           // 0-based index of that section; -1 none
        double height = 0.0;           // Q, mm
        double profile = 0.0;          // P, mm
        double lengthLimit = 0.0;      // the unit's longest piece, mm
        std::function<double(int position)> frameWidth;   // mm at a 1-based position
        bool panelChainsHidden = false;
        double belowShift = 0.0;       // mm the labels below the unit are lowered (0 or less)
    };
    // The sheet x of the point `along` mm into a module's sections (past its start profile).
    using SheetX = std::function<double(const infoPannelliSezione& module, double along)>;

    static std::vector<SectionLabel> Of(const Unit& unit, const std::vector<infoPannelliSezione>& modules,
                                        const SheetX& sheetX);
};
