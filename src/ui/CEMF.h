#pragma once
// One picture loaded from a file (an SVG drawing, or a bitmap any image reader takes) with its
// size and a drawing routine. It remembers the file it holds and does not read it twice.
// Owned by its section or control for their whole life. UI thread (painting).
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

class CEMF
{
public:
    CEMF();
    ~CEMF();
    CEMF(const CEMF&) = delete;
    CEMF& operator=(const CEMF&) = delete;

    // True at once when `path` is the file held. Otherwise reads it: false when the path is
    // empty or the file cannot be opened (the previous picture then stays); true when the file
    // opened, even when it held no picture (nothing is drawn then).
    bool Load(const QString& path);
    // Reads `path` again even when it is the file held (a drawing rewritten on disk).
    bool Reload(const QString& path);
    bool IsLoaded() const { return m_bLoaded; }
    bool HasPicture() const;

    int GetWidth() const;    // pixels
    int GetHeight() const;
    double GetAspectRatio() const;   // height / width; 0 without a picture

    // Draws the picture stretched into `rect`; an all-zero rectangle means the picture's own
    // size at the origin. False without a picture or for a rectangle without width or height.
    bool Draw(QPainter& painter, const QRectF& rect) const;

    const QString& LoadedPath() const { return m_strLoadedPath; }
    const QString& RequestedPath() const { return m_strRequestedPath; }

private:
    std::unique_ptr<QSvgRenderer> m_svg;
    QImage m_image;
    bool m_bLoaded = false;
    QString m_strLoadedPath;
    QString m_strRequestedPath;
};
