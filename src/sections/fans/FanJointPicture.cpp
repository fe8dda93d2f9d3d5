#include "sections/fans/FanJointPicture.h"

namespace {

constexpr int kEndOutlet = 148, kLowEndOutlet = 176, kTopOutlet = 149, kTopOutlet2 = 619;
constexpr double kInside = 8.0;   // nominal units a joint inside the run reaches into the picture
struct Band
{
    double top, height;   // of the picture's height
};
constexpr Band kUpperBand{0.08, 0.45}, kMiddleBand{0.25, 0.51};
struct Span
{
    double left, width;   // of the picture's width
};
constexpr Span kSecondHalf{0.45, 0.41}, kFirstHalf{0.05, 0.43};

PictureOverlays Upright(const FanJointPicture::Input& in, const PictureSizeOf& sizeOf)
{
    const bool low = in.outlet == kLowEndOutlet;
    const QString name = in.levelEnd ? QStringLiteral("giuntov")
                                     : low ? QStringLiteral("giuntovertIntBasso") : QStringLiteral("giuntovertInt");
    const QSizeF size = sizeOf(name);
    if (size.isEmpty())
        return {};
    const Band band = !in.levelEnd ? Band{0.0, 1.0} : low ? kMiddleBand : kUpperBand;
    const double height = PictureOverlay::kNominalHeight * band.height;
    const double width = height * size.width() / size.height();
    const double inside = in.levelEnd ? 0.0 : kInside;
    const double left = in.mirrored ? inside - width : in.width - inside;
    return {{name, QRectF(left, PictureOverlay::kNominalHeight * band.top, width, height)}};
}

PictureOverlays Lying(const FanJointPicture::Input& in, const PictureSizeOf& sizeOf)
{
    const QString name = QStringLiteral("giuntoh");
    const QSizeF size = sizeOf(name);
    if (size.isEmpty())
        return {};
    const Span span = in.outlet == kTopOutlet ? kSecondHalf : kFirstHalf;
    const double width = in.width * span.width;
    const double height = width * size.height() / size.width();
    const double left = in.mirrored ? in.width * (1.0 - span.left - span.width) : in.width * span.left;
    return {{name, QRectF(left, -height, width, height)}};
}

} // namespace

PictureOverlays FanJointPicture::Of(const Input& in, const PictureSizeOf& sizeOf)
{
    if (!in.joint)
        return {};
    if (in.outlet == kEndOutlet || in.outlet == kLowEndOutlet)
        return Upright(in, sizeOf);
    if (in.outlet == kTopOutlet || in.outlet == kTopOutlet2)
        return Lying(in, sizeOf);
    return {};
}
