#pragma once
// Pictures of report cells as images: a picture file (PNG, JPEG, BMP or SVG; "#N" at the end
// of the name only says how it is placed) or a chart rendered at a given size. Used by the
// writers that embed pictures (RTF) rather than draw them. Headless; UI thread (SVG, fonts).
#include <QImage>
#include <QSizeF>
#include <QString>

struct ReportCell;

class ReportCellImage
{
public:
    static const QString kNotStretched;   // "#N"

    // The file name of a picture value without its "#N"; `stretched` tells whether it had none.
    static QString PictureFile(const QString& value, bool* stretched = nullptr);
    // The picture of `file`; a null image when it is missing or cannot be read.
    static QImage LoadPicture(const QString& file);
    // Charts are drawn as on screen: in pixels of this resolution, so their fonts, pens and
    // margins keep the proportions of the window's drawing at any page size.
    static constexpr double kScreenDpi = 96.0;

    // The cell's picture or chart at `size` pixels of the screen; a chart is rendered
    // `pixelRatio` times finer (for a page of higher resolution). Null for a cell that shows neither.
    static QImage Render(const ReportCell& cell, const QSize& size, double pixelRatio = 1.0);
    // The same for an area of `sizeMm` on a page printed at `dpi`.
    static QImage RenderAt(const ReportCell& cell, const QSizeF& sizeMm, double dpi);
};
