#pragma once
// Writes a drawing as a DXF R2000 (AC1015) file that AutoCAD-compatible programs open: the
// header with the units and dimension variables, the line types (DASHED), layers (hidden ones
// off), text style, dimension style, block records and blocks (the drawing's own and the
// anonymous blocks that show each dimension), the graphics, and an object dictionary; handles
// and owners consistent. The model's own properties of each graphic go into its extended data
// under the application name "OVU", so that our reader gets them back.
#include "platform/cad/CadDrawing.h"

#include <QString>

#include <string>

namespace DxfWriter {

inline constexpr const char* kAppName = "OVU";
inline constexpr const char* kDimStyleName = "OVU";
inline constexpr const char* kTextStyleName = "Standard";

std::string ToText(const CadDrawing& drawing);
// Writes through a temporary file, so that a failed write leaves any old file untouched.
bool Write(const CadDrawing& drawing, const QString& path, QString& error);

} // namespace DxfWriter
