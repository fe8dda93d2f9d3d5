/*
 * Fits a picture into a box inset from the client, letting the tighter direction set the scale; an
 * empty picture or a client of 20 pixels or less in either direction gives a null rectangle.
 */
#include "ui/PreviewPlacement.h"

#include <algorithm>

int PreviewPlacement::ValidZoom(int zoom)
{
    return zoom > 0 && zoom <= 100 ? zoom : 100;
}

double PreviewPlacement::ValidRatio(double ratio)
{
    return ratio > 0.0 ? ratio : 1.0;
}

QRect PreviewPlacement::Place(const QSize& picture, const QRect& client, double ratio, int zoom)
{
    const QRect area = client.adjusted(5, 5, -5, -5);
    const QRect box = area.adjusted(0, 0, -10, -10);
    const double bw = box.width();
    const double bh = box.height();
    if (picture.isEmpty() || bw <= 0 || bh <= 0)
        return {};
    const double pw = picture.width();
    const double ph = picture.height() / ValidRatio(ratio);
    double width = bw;
    double height = bh;
    // A 400x100 picture at ratio 1 in a 220x120 client has bw 200 and bh 100: 2 beats 1, so the
    // height becomes 50, and zoom 50 leaves 100x25.
    if (ph / bh > pw / bw)
        width = pw / (ph / bh);
    else
        height = ph / (pw / bw);
    const int z = ValidZoom(zoom);
    width = width * z / 100.0;
    height = height * z / 100.0;
    const int left = box.left() + static_cast<int>((bw - width) / 2);
    const int top = box.top() + static_cast<int>((bh - height) / 2);
    const int w = std::min(static_cast<int>(width), area.right() - 3 - left);
    const int h = std::min(static_cast<int>(height), area.bottom() - 3 - top);
    return QRect(left, top, w, h);
}
