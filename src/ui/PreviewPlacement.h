#pragma once
// Where the unit drawing preview puts its picture inside the preview box: fitted to the box's
// height or width (heights divided by the drawing's Y/X scale ratio), scaled by the zoom and
// centred. Headless.
#include <QRect>
#include <QSize>

namespace PreviewPlacement
{
// A zoom outside 1..100 is drawn as 100; a ratio of 0 or below as 1.
int ValidZoom(int zoom);
double ValidRatio(double ratio);
// The rectangle for `picture` (pixels) in the control's client rectangle `client`.
QRect Place(const QSize& picture, const QRect& client, double ratio, int zoom);
}
