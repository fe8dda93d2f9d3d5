#pragma once
// The update hints by which the production control panel drives the production drawing, and
// the object they carry: the display value (plan + 1000 x title block, + 10000 technical
// compartment only, in the high 16 bits; the wall shown, 0 to 5, in the low 16 bits), the dimension text height, whether the
// dimensions stand as in the printed offer and whether the base frame's reinforcements are
// being edited. A plain value.
#include "offer/OvuHints.h"

class ProductionDisplayHint : public CHintObj
{
public:
    static constexpr int kDisplay = 1056;   // the switches changed: the drawing shows them
    static constexpr int kRedraw = 1057;    // the layout changed: the drawing is made again
    // The scale of the title area's table blocks and of the filled texts of section blocks: the
    // low 16 bits of a plain CHintObj's value (0, or no object: not scaled).
    static constexpr int kTableScale = 1107;
    static constexpr int kPlan = 1;
    static constexpr int kTitleBlock = 1000;
    static constexpr int kTechOnly = 10000;

    int Face() const { return m_nValue & 0xFFFF; }
    bool Plan() const { return (m_nValue >> 16) % kTitleBlock == kPlan; }
    bool TitleBlock() const { return ((m_nValue >> 16) % kTechOnly) / kTitleBlock == 1; }
    bool TechOnly() const { return (m_nValue >> 16) / kTechOnly == 1; }

    double textHeight = 0.0;        // mm; 0 by the unit's rule
    bool offerDimensions = false;   // the dimensions as the printed offer places them
    bool baseFramePlan = false;     // reinforcement edit: the floor face shows the base frame, whose spans are picked
};
