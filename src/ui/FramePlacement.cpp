#include "ui/FramePlacement.h"

#include <algorithm>

namespace FramePlacement
{

QRect KeepOnScreen(const QRect& window, const QRect& available)
{
    if (!window.isValid())
        return available;
    QRect placed(window.topLeft(), window.size().boundedTo(available.size()));
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    return placed;
}

} // namespace FramePlacement
