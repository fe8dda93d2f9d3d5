#pragma once
// Reads the DXF subset that our writer produces (and the block libraries and drawing template
// made with it): layers, block definitions and the graphics LINE, CIRCLE, ARC, LWPOLYLINE,
// TEXT, INSERT, HATCH, DIMENSION and LEADER with the extended data of application "OVU". The
// anonymous blocks of dimensions are not read: a dimension is rebuilt from its own points.
// Graphics of other types are skipped and counted in the warnings.
#include "platform/cad/CadDrawing.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

namespace DxfReader {

// Null with `error` set when the text is not a DXF file of this subset.
std::unique_ptr<CadDrawing> FromText(std::string_view text, QString& error, QStringList* warnings = nullptr);
// Null with `error` set when the file is missing, unreadable or not DXF.
std::unique_ptr<CadDrawing> Read(const QString& path, QString& error, QStringList* warnings = nullptr);

} // namespace DxfReader
