#pragma once
// Paints a laid-out unit drawing (UnitDrawingLayout) with a QPainter: each section's SVG
// picture with the pictures it draws over and beside it, the opening picture before each section
// that opens a run of sections, the closing picture after each one that closes a run, the
// position number under each picture, the status marks, and on screen the frames of the selected
// section (red) and of the drop target of a drag (blue). Works on any paint device (widget,
// image, SVG generator), so the view and the report pictures draw the same.
// Keeps the pictures it has loaded; UI thread only.
#include "ui/UnitDrawingLayout.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;
class SectionStatusPictures;

// The sections framed on screen (-1 none).
struct DrawingHighlights
{
    int selected = -1;      // framed red
    int dropTarget = -1;    // framed blue
};

class UnitDrawingPainter
{
public:

    // `pictureFolder` holds the section, opening and closing pictures; the status marks are the
    // bitmaps beside it (SectionPictureNames::ResolveMark).
    explicit UnitDrawingPainter(const QString& pictureFolder);
    ~UnitDrawingPainter();

    void Paint(QPainter& painter, const UnitDrawingInput& unit, const UnitDrawingResult& drawing,
               const DrawingHighlights& highlights = DrawingHighlights());

private:
    QSvgRenderer* Picture(const QString& path);
    void PaintEndPictures(QPainter& painter, const UnitDrawingInput& unit, const UnitDrawingResult& drawing);
    void PaintOverlays(QPainter& painter, const PictureOverlays& overlays, const QRectF& pic);
    void PaintOpening(QPainter& painter, const QRectF& pic);
    void PaintClosing(QPainter& painter, const DrawnSection& placed, bool onTop);
    static void PaintNumber(QPainter& painter, const QRectF& picture, int position);
    static void Frame(QPainter& painter, const QRectF& rect, const QColor& colour, double grow);

    QString m_folder;
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_pictures;
    std::shared_ptr<const SectionStatusPictures> m_statusPictures;
};
