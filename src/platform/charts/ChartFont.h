#pragma once
// The font of a chart's labels. Charts are drawn in screen pixels (96 per inch); on a page they
// are drawn under a scale that maps those pixels onto the page, so a label's size is given for
// a 96-dpi screen and the device's own density is taken out: the label then has the same size
// against the chart on screen and on paper. Pure; any thread with its own painter.
#include <QFont>
#include <QString>

class QPainter;

namespace ChartFont {

// `family` at `points` as a 96-dpi screen shows them, for drawing with `painter`.
QFont Of(const QString& family, double points, const QPainter& painter);

} // namespace ChartFont
