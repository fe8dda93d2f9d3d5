/*
 * Makes label fonts whose size cancels the device's density: 9 points at 1200 dpi become 9 * 96 /
 * 1200 = 0.72.
 */
#include "platform/charts/ChartFont.h"

#include "platform/report/ReportCellImage.h"

#include <QPaintDevice>
#include <QPainter>

namespace ChartFont {

QFont Of(const QString& family, double points, const QPainter& painter)
{
    QFont font(family);
    const QPaintDevice* device = painter.device();
    // Without a device or a usable density, the size stays unchanged.
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : ReportCellImage::kScreenDpi;
    font.setPointSizeF(points * ReportCellImage::kScreenDpi / dpi);
    return font;
}

} // namespace ChartFont
