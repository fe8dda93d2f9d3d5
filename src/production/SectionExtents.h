#pragma once
// The rectangles the sections of one module cover in one view of the production drawing: each
// section's drawn entities (those of that view, by the section they carry), widened by the room
// its kind keeps beyond them (a stacked unit's first mixing box with a damper on top or in the
// front); a section's library blocks widen its rectangle. From them, how far the sections' drawings reach above and below the module, so that
// the dimension chains there stay clear. Borrows nothing; UI thread only.
#include "production/infoPannelliSezione.h"
#include "sections/core/DrawnExtent.h"

#include <QPointF>

#include <map>

class SectionExtents
{
public:
    // The entities of view `face` of `module`, placed at `origin` (the module's outer start
    // corner on the sheet), and the library blocks of its sections as placed there (`blocks`,
    // by section position).
    SectionExtents(const infoPannelliSezione& module, int face, QPointF origin,
                   const std::map<int, DrawnExtent>& blocks = {});

    // Section position (1-based) to its rectangle; sections without drawing in the view are absent.
    const std::map<int, DrawnExtent>& Extents() const { return m_extents; }
    // How far above `top` (the module's outer top on the sheet) the highest section drawing
    // reaches, plus `spacing` when it does; 0 when none does.
    double Above(double top, double spacing) const;
    // How far below `bottom` the lowest section drawing reaches; 0 when none does.
    double Below(double bottom) const;

private:
    std::map<int, DrawnExtent> m_extents;
};
