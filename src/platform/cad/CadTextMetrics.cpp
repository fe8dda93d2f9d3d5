/*
 * Measures drawing texts by scaling one fixed set of font metrics to each text's cap height. Width
 * gives the advance, BoxOrigin turns the alignment into the box's lower-left corner, and Box uses
 * both to place the four corners and take their extents.
 */
#include "platform/cad/CadTextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>

namespace {

// Metrics taken at 2048 pixels to the em, the font's own design units, without hinting, so
// that no rounding to device pixels enters the sizes.
const QFontMetricsF& Metrics()
{
    static const QFontMetricsF metrics = [] {
        QFont font(QString::fromLatin1(CadTextMetrics::kFontFamily));
        font.setPixelSize(2048);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Without font merging another font cannot stand in for a missing glyph, which could hide
        // it from MissingCharacters and change the widths.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::ForceOutline));
        font.setKerning(false);
        return QFontMetricsF(font);
    }();
    return metrics;
}

} // namespace

namespace CadTextMetrics {

double Width(const QString& text, double height)
{
    const QFontMetricsF& m = Metrics();
    // With an advance of 2800 and a cap height of 1400, a text 5 high is 10 wide.
    return m.horizontalAdvance(text) * height / m.capHeight();
}

QString MissingCharacters(const QString& text)
{
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (!Metrics().inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

QPointF BoxOrigin(const CadEntity& text)
{
    const double h = text.Height();
    const double w = Width(text.TextValue(), h);
    double x = 0.0;
    if (text.HorizontalAlign() == CadEntity::HAlign::Centre)
        x = -w / 2.0;
    else if (text.HorizontalAlign() == CadEntity::HAlign::Right)
        x = -w;
    // The y axis points up: for Bottom the box is lifted by the scaled descent, so that descenders
    // rest on the alignment point; Baseline leaves 0.
    double y = 0.0;
    if (text.VerticalAlign() == CadEntity::VAlign::Middle)
        y = -h / 2.0;
    else if (text.VerticalAlign() == CadEntity::VAlign::Top)
        y = -h;
    else if (text.VerticalAlign() == CadEntity::VAlign::Bottom)
        y = Metrics().descent() * h / Metrics().capHeight();
    return {x, y};
}

CadExtents Box(const CadEntity& text)
{
    const double h = text.Height();
    const double w = Width(text.TextValue(), h);
    const QPointF origin = BoxOrigin(text);
    QTransform place;
    // QTransform applies the last operation first, so the corners are rotated about the alignment
    // point and then moved to it.
    place.translate(text.Points().front().x(), text.Points().front().y());
    place.rotate(text.Rotation());
    CadExtents box;
    for (const QPointF corner : {origin, origin + QPointF(w, 0.0), origin + QPointF(w, h), origin + QPointF(0.0, h)})
        box.Add(place.map(corner));
    return box;
}

} // namespace CadTextMetrics
