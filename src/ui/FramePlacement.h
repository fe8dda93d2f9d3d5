#pragma once
// Where the main window goes when it is restored from its saved placement: no larger than the
// screen's free area and moved inside it, so a placement saved on a larger or another screen
// never opens the window off the screen or past its edges. Headless.
#include <QRect>

namespace FramePlacement
{
// `window` shrunk to `available` where it is larger, then moved inside it; an invalid
// `window` (nothing saved) gives `available`.
QRect KeepOnScreen(const QRect& window, const QRect& available);
}
