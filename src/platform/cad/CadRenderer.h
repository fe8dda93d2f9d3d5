#pragma once
// Paints a drawing with QPainter, on a widget, an image, a printed page or a PDF: graphics of
// visible layers in their layer's colour on white paper, block references through their
// definitions, dimensions and leaders from their components, hatches with their pattern's
// line families, texts in Liberation Sans at their cap height. Selected graphics are drawn in
// the highlight colour. Drawing units map to the device through `worldToDevice` (y up).
#include "platform/cad/CadDrawing.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <set>

namespace CadRenderer {

inline const QColor kHighlight{0, 90, 220};

// The map that shows `box` whole and centred in `target` (device units), `margin` around it,
// y pointing up; `zoom` above 1 magnifies about `centre` (drawing units, the box's centre when
// null).
QTransform FitTransform(const CadExtents& box, const QRectF& target, double margin, double zoom = 1.0,
                        const QPointF* centre = nullptr);
void Paint(QPainter& painter, const CadDrawing& drawing, const QTransform& worldToDevice,
           const std::set<int>& highlighted = {});
QColor LayerColour(int colourIndex);   // the colour index on white paper

} // namespace CadRenderer
