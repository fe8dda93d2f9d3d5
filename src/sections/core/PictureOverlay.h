#pragma once
// A picture drawn over or beside a section's own picture in the unit drawing: a damper, its
// filter, louvre or flexible joint. Its rectangle is in the section picture's nominal frame: the
// section picture spans (0, 0) to (its width percentage, kNominalHeight), x to the right, y
// downwards, and the rectangle may reach outside it; the drawing scales and moves it with the
// section's picture.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

struct PictureOverlay
{
    static constexpr double kNominalHeight = 100.0;

    QString name;   // the picture's name, without folder or extension
    QRectF rect;
};

using PictureOverlays = std::vector<PictureOverlay>;
// The nominal size of a named picture (its size in a row kNominalHeight high); empty when the
// picture folder has no such picture.
using PictureSizeOf = std::function<QSizeF(const QString& name)>;
