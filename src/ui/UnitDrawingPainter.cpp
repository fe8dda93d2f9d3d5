/*
 * Draws a finished layout in layers: first each section with its overlays, number and mark, then
 * the opening and closing pictures, and last the highlight frames, so that later layers stay
 * visible over earlier ones. SVG pictures go through Picture, which loads a path on first use and
 * keeps the result, while the status bitmaps come from the set shared per folder. Unit and drawing
 * must describe the same sections in the same order, since they are matched by index.
 */
#include "ui/UnitDrawingPainter.h"

#include "ui/SectionStatusPictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

UnitDrawingPainter::UnitDrawingPainter(const QString& pictureFolder)
    : m_folder(pictureFolder), m_statusPictures(SectionStatusPictures::ForPictureFolder(pictureFolder))
{
}

UnitDrawingPainter::~UnitDrawingPainter() = default;

QSvgRenderer* UnitDrawingPainter::Picture(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    auto it = m_pictures.find(path);
    if (it == m_pictures.end()) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        // A file that is not valid is stored as null, so it is tried once and not at each repaint.
        // The returned pointer belongs to the cache; callers must not delete it.
        it = m_pictures.insert(path, renderer->isValid() ? renderer : nullptr);
    }
    return it.value().get();
}

void UnitDrawingPainter::Paint(QPainter& painter, const UnitDrawingInput& unit, const UnitDrawingResult& drawing,
                               const DrawingHighlights& highlights)
{
    // The shorter list sets the limit, so the index stays valid in both.
    const size_t count = std::min(unit.sections.size(), drawing.sections.size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t k = 0; k < count; ++k) {
        const DrawnSection& placed = drawing.sections[k];
        if (QSvgRenderer* picture = Picture(unit.sections[k].pictureFile))
            picture->render(&painter, placed.picture);
        else
            painter.drawRect(placed.picture);
        PaintOverlays(painter, unit.sections[k].overlays, placed.picture);
        PaintNumber(painter, placed.picture, static_cast<int>(k) + 1);
        if (placed.mark)
            m_statusPictures->Draw(painter, placed.markKind, *placed.mark);
    }
    PaintEndPictures(painter, unit, drawing);
    if (highlights.selected >= 0 && static_cast<size_t>(highlights.selected) < count)
        Frame(painter, drawing.sections[static_cast<size_t>(highlights.selected)].picture, Qt::red, 0);
    // When the drop target is also the selected section, only the red frame is drawn.
    if (highlights.dropTarget >= 0 && static_cast<size_t>(highlights.dropTarget) < count
        && highlights.dropTarget != highlights.selected)
        Frame(painter, drawing.sections[static_cast<size_t>(highlights.dropTarget)].picture, Qt::blue, 1);
    painter.restore();
}

void UnitDrawingPainter::PaintEndPictures(QPainter& painter, const UnitDrawingInput& unit,
                                          const UnitDrawingResult& drawing)
{
    const size_t count = std::min(unit.sections.size(), drawing.sections.size());
    for (size_t k = 0; k < count; ++k) {
        const DrawingSection& section = unit.sections[k];
        const DrawnSection& placed = drawing.sections[k];
        // In an upper row the next section stands to the left, where the opening picture would go.
        if (section.opensRun && !placed.inUpperRow && !placed.inColumn)
            PaintOpening(painter, placed.picture);
        if (section.closesRun)
            PaintClosing(painter, placed, section.closesOnTop);
    }
}

// The overlays' nominal frame is the section picture kNominalHeight high: scaled with the
// picture and moved to its top-left corner.
void UnitDrawingPainter::PaintOverlays(QPainter& painter, const PictureOverlays& overlays, const QRectF& pic)
{
    // One factor serves both directions, so overlays keep their proportions whatever the picture's
    // width. At twice the nominal height, an overlay at (10, 20) sized 30x40 lands 20 right and 40
    // down, sized 60x80.
    const double scale = pic.height() / PictureOverlay::kNominalHeight;
    for (const PictureOverlay& overlay : overlays) {
        QSvgRenderer* picture = Picture(SectionPictureNames::Resolve(m_folder, overlay.name));
        if (!picture)
            continue;
        const QRectF& r = overlay.rect;
        picture->render(&painter, QRectF(pic.left() + r.left() * scale, pic.top() + r.top() * scale,
                                         r.width() * scale, r.height() * scale));
    }
}

// The opening picture stands left of the section, at its height.
void UnitDrawingPainter::PaintOpening(QPainter& painter, const QRectF& pic)
{
    QSvgRenderer* opening = Picture(SectionPictureNames::Resolve(m_folder, SectionPictureNames::OpeningName()));
    if (!opening)
        return;
    const QSizeF size = opening->defaultSize();
    // Keeps the SVG's own proportions: a default size of 50x100 beside a section 200 high is drawn
    // 100 wide.
    const double w = pic.height() * size.width() / size.height();
    opening->render(&painter, QRectF(pic.left() - w, pic.top(), w, pic.height()));
}

// The closing picture stands right of the section at its height; on top of a column over a
// split fan it stands above the section at its width; in a row drawn from right to left it is
// mirrored to the section's left.
void UnitDrawingPainter::PaintClosing(QPainter& painter, const DrawnSection& placed, bool onTop)
{
    QSvgRenderer* closing = Picture(SectionPictureNames::Resolve(m_folder, SectionPictureNames::ClosingName(onTop)));
    if (!closing)
        return;
    const QSizeF size = closing->defaultSize();
    const QRectF& pic = placed.picture;
    // Tested before the upper-row case, so a closing picture on top is not mirrored.
    if (onTop) {
        const double h = pic.width() * size.height() / size.width();
        closing->render(&painter, QRectF(pic.left(), pic.top() - h, pic.width(), h));
    } else if (placed.inUpperRow) {
        const double w = pic.height() * size.width() / size.height();
        painter.save();
        // The origin moves to the section's left edge before the flip, so x values from 0 to w run
        // leftwards from it: with the edge at 100 and w 30 the picture covers 70 to 100. The
        // restore keeps the flip from later drawing.
        painter.translate(pic.left(), pic.top());
        painter.scale(-1, 1);
        closing->render(&painter, QRectF(0, 0, w, pic.height()));
        painter.restore();
    } else {
        const double w = pic.height() * size.width() / size.height();
        closing->render(&painter, QRectF(pic.right(), pic.top(), w, pic.height()));
    }
}

// The section's position in a small white plate at the foot of its picture.
void UnitDrawingPainter::PaintNumber(QPainter& painter, const QRectF& picture, int position)
{
    QFont font = painter.font();
    // A ninth of the picture's height but at least 9 pixels: 180 gives 20, while 45 would give 5
    // and is raised to 9.
    font.setPixelSize(std::max(9, static_cast<int>(picture.height() / 9)));
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    const QString text = QString::number(position);
    // Measured with the font used for drawing, so the plate grows with the number of digits; the
    // extra 0.6 of the font size is shared by both sides.
    const double width = QFontMetricsF(font).horizontalAdvance(text) + font.pixelSize() * 0.6;
    const double height = font.pixelSize() * 1.3;
    const QRectF plate(picture.center().x() - width / 2, picture.bottom() - height - 4, width, height);
    painter.setPen(QColor(25, 46, 79));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(plate, 3, 3);
    painter.drawText(plate, Qt::AlignCenter, text);
    painter.restore();
}

void UnitDrawingPainter::Frame(QPainter& painter, const QRectF& rect, const QColor& colour, double grow)
{
    painter.save();
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the outline, so with grow 0 half of it lies over the
    // picture; grow 1 moves the outline one unit outwards.
    painter.drawRect(rect.adjusted(-grow, -grow, grow, grow));
    painter.restore();
}
