#pragma once
// Sizes of drawing texts, measured with the font metrics of Liberation Sans (metric-compatible
// with Arial, the font the drawing layouts were measured in). A text's height is the height of
// its capitals; its box runs from the baseline to that height and over the advance width.
// Needs a QGuiApplication; UI thread only.
#include "platform/cad/CadEntity.h"
#include "platform/cad/CadExtents.h"

#include <QString>

namespace CadTextMetrics {

inline constexpr const char* kFontFamily = "Liberation Sans";

double Width(const QString& text, double height);   // mm, advance width at the cap height `height`
// The characters of `text` the font has no glyph for; empty when it can show every one.
QString MissingCharacters(const QString& text);
// The extents of a text graphic, its alignment and rotation applied.
CadExtents Box(const CadEntity& text);
// The lower-left corner of the unrotated text box, relative to the alignment point.
QPointF BoxOrigin(const CadEntity& text);

} // namespace CadTextMetrics
