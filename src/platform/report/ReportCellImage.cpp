#include "platform/report/ReportCellImage.h"

#include "platform/report/ReportCell.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

const QString ReportCellImage::kNotStretched = QStringLiteral("#N");

QString ReportCellImage::PictureFile(const QString& value, bool* stretched)
{
    const bool own = value.endsWith(kNotStretched);
    if (stretched)
        *stretched = !own;
    return own ? value.left(value.size() - kNotStretched.size()) : value;
}

QImage ReportCellImage::LoadPicture(const QString& file)
{
    if (file.isEmpty())
        return QImage();
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return QImage();
        QImage image(svg.defaultSize().expandedTo(QSize(1, 1)) * 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    }
    return QImage(file);
}

QImage ReportCellImage::Render(const ReportCell& cell, const QSize& size, double pixelRatio)
{
    if (size.isEmpty())
        return QImage();
    if (cell.kind == ReportCell::Kind::Picture)
        return LoadPicture(PictureFile(cell.picture));
    if (cell.kind != ReportCell::Kind::Chart || !cell.chart)
        return QImage();
    const double ratio = std::max(pixelRatio, 1.0);
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, ratio > 1.0);
    painter.setRenderHint(QPainter::TextAntialiasing, ratio > 1.0);
    cell.chart->Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), cell.text);
    return image;
}

QImage ReportCellImage::RenderAt(const ReportCell& cell, const QSizeF& sizeMm, double dpi)
{
    const QSize logical = (sizeMm / 25.4 * kScreenDpi).toSize();
    return Render(cell, logical, dpi / kScreenDpi);
}
