#include "ui/UnitPictureWriter.h"

#include "offer/COffer.h"
#include "ui/PreviewPlacement.h"
#include "ui/UnitDrawingPainter.h"
#include "ui/UnitDrawingSource.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Everything drawn: the pictures, their marks and the end pictures beside the row.
QRectF DrawnBounds(const UnitDrawingResult& drawing)
{
    QRectF bounds;
    for (const DrawnSection& s : drawing.sections) {
        bounds |= s.picture;
        if (s.mark)
            bounds |= *s.mark;
    }
    const double endPicture = drawing.sections.front().picture.height();
    return bounds.adjusted(-endPicture, -endPicture / 4, endPicture, 0);
}

// The printed drawing at the unit's drawing zoom (%), its heights divided by the unit's Y/X
// scale ratio (the values the print sheet's drawing page sets).
QImage ScaledForPrint(const QImage& image, const COffer& unit)
{
    const int zoom = PreviewPlacement::ValidZoom(unit.Row().zoomFactor);
    const double ratio = PreviewPlacement::ValidRatio(unit.Row().rappYX);
    if (image.isNull() || (zoom == 100 && ratio == 1.0))
        return image;
    const double scale = zoom / 100.0;
    const QSize size(std::max(1, static_cast<int>(std::lround(image.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(image.height() * scale / ratio))));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

UnitDrawingResult UnitPictureWriter::Fit(const UnitDrawingInput& input, bool drawMarks, QSize& size) const
{
    UnitDrawingResult drawing = UnitDrawingLayout::Layout(input, QRectF(0, 0, 1, m_rowHeight), drawMarks);
    const QRectF bounds = DrawnBounds(drawing);
    UnitDrawingLayout::Translate(drawing, QPointF(kMargin - bounds.left(), kMargin - bounds.top()));
    size = QSize(static_cast<int>(std::ceil(bounds.width())) + 2 * kMargin,
                 static_cast<int>(std::ceil(bounds.height())) + 2 * kMargin);
    return drawing;
}

QImage UnitPictureWriter::Render(const UnitDrawingInput& input, bool drawMarks) const
{
    if (input.sections.empty()) {
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    QSize size;
    const UnitDrawingResult drawing = Fit(input, drawMarks, size);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    UnitDrawingPainter(m_pictureFolder).Paint(painter, input, drawing);
    return image;
}

bool UnitPictureWriter::CheckFolder(const QString& folder, QString& error)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        error = QStringLiteral("Unable to open bmp %1").arg(folder);
        return false;
    }
    return true;
}

bool UnitPictureWriter::WriteDrawingBitmap(const COffer& unit, const QString& folder, QString& path,
                                           QString& error) const
{
    if (!CheckFolder(folder, error))
        return false;
    path = QDir(folder).filePath(DrawingFileName(unit.Row().IDOfferRighe));
    const QImage image = ScaledForPrint(Render(UnitDrawingSource::Describe(unit, m_pictureFolder)), unit);
    if (image.isNull()) {
        error = QStringLiteral("Unable to create bitmap");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit()) {
        error = QStringLiteral("Unable to open bmp %1").arg(path);
        return false;
    }
    return true;
}

bool UnitPictureWriter::WriteTemplatePicture(const COffer& unit, const QString& folder, QString& path,
                                             QString& error) const
{
    if (!CheckFolder(folder, error))
        return false;
    path = QDir(folder).filePath(TemplateFileName(unit.Row().IDOfferRighe));
    const UnitDrawingInput input = UnitDrawingSource::Describe(unit, m_pictureFolder);
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    if (!input.sections.empty()) {
        QSize size;
        const UnitDrawingResult drawing = Fit(input, false, size);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter(&generator);
        UnitDrawingPainter(m_pictureFolder).Paint(painter, input, drawing);
    } else {
        generator.setSize(QSize(1, 1));
        QPainter painter(&generator);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.size() || !file.commit()) {
        error = QStringLiteral("Unable to open bmp %1").arg(path);
        return false;
    }
    return true;
}
