#pragma once
// A damper record (PanelDivisionInfo) as the JSON object a section keeps with its result: the
// sizes, count, text and air flow of its dampers, their placement modes, offsets and openings,
// as the damper sizing left them. Reading takes the fields it finds and leaves the others as
// they were; the rectangles the drawing routines place are not kept. Pure functions.
#include "sections/core/PanelDivisionInfo.h"

#include <QJsonObject>

namespace PanelDivisionJson {

QJsonObject Write(const PanelDivisionInfo& record);
// False, `record` unchanged, when `object` holds no damper sizes.
bool Read(const QJsonObject& object, PanelDivisionInfo& record);

} // namespace PanelDivisionJson
