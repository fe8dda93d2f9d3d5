#pragma once
// A bitmap loaded from a file (BMP or PNG), drawn at its size or stretched into a rectangle;
// the section state marks of the unit drawing are such bitmaps. UI thread (painting).
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

class CDib
{
public:
    bool LoadFromFile(const QString& path);   // false when the file is missing or no bitmap
    bool IsLoaded() const { return !m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    // At (0, 0) in the bitmap's size when `rect` is empty, otherwise stretched into it.
    // False without a bitmap (a missing mark draws nothing).
    bool Draw(QPainter& painter, const QRectF& rect = QRectF()) const;
    void DeleteObject() { m_image = QImage(); }

private:
    QImage m_image;
};
