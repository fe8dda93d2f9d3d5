#pragma once
// The first line of the production drawing's panel menu: the panel's drawn width and height and
// its position along and across the wall, in the format of its door kind (a plain panel, a door,
// a removable door; a removable door's format falls back to the door's when it is blank; a place
// left without its panel takes the empty place's format), " PP" for a panel so marked, its note
// in brackets, then its weight ("%.1f kg", the sum of its six weights) and its area ("%.1f mq",
// width x height). An end wall built without panels has the empty place's format with the
// module's width and height, at the wall's origin. A plain computation; any thread.
#include "production/svilPann.h"

#include <QString>

struct PanelInfoFormats
{
    QString panel;            // each with %1 width, %2 height, %3 along, %4 across
    QString door;
    QString removableDoor;
    QString emptyPlace;
};

namespace PanelInfoLine {

QString Of(const svilPann& panel, const PanelInfoFormats& formats);
QString OfEmptyEndWall(double width, double height, const PanelInfoFormats& formats);

} // namespace PanelInfoLine
