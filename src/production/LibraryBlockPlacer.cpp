/*
 * Places a block by its measured extents, not by its insertion point. Insert gets the wanted left
 * edge from Along and the wanted lower edge from Across, then moves the block by the difference.
 * Mirroring, scaling and repeating follow in that order, and the extents are measured again
 * because the later steps depend on them. Along and Across read the reference without a null test,
 * relying on the check at the start of Insert.
 */
#include "production/LibraryBlockPlacer.h"

#include <cmath>

namespace {

using Placement = SectionBlockPlacement;

// The left edge of a block `width` wide whose edge `align` names stands on `anchor`; an
// alignment of no edge puts the block at the drawing's origin.
double OnAnchor(int align, double anchor, double width)
{
    // With the anchor at 1000 and a width of 200, the left edge lands at 1000, 800 or 900.
    switch (align) {
    case Placement::kLeftEdge: return anchor;
    case Placement::kRightEdge: return anchor - width;
    case Placement::kCentred: return anchor - width / 2.0;
    default: return 0.0;
    }
}

// The lower edge of a block `height` high whose edge `align` names stands on `anchor`; any
// other alignment keeps `own`.
double AcrossAnchor(int align, double anchor, double height, double own)
{
    switch (align) {
    case Placement::kBottomEdge: return anchor;
    case Placement::kTopEdge: return anchor - height;
    case Placement::kMiddle: return anchor - height / 2.0;
    default: return own;
    }
}

// The smaller y becomes top(), so top() is the lower edge in the drawing.
QRectF Box(const CadExtents& e) { return QRectF(e.Min(), e.Max()); }

} // namespace

LibraryBlockPlacer::LibraryBlockPlacer(CadDrawing& drawing, CatalogueBlockPlacer& placer, Report report)
    : m_drawing(drawing), m_placer(placer), m_report(std::move(report))
{
}

void LibraryBlockPlacer::Problem(const QString& message) const
{
    if (m_report)
        m_report(message);
}

double LibraryBlockPlacer::Along(const SectionBlockRecord& block, double x0, double length, const QRectF* reference,
                                 double width) const
{
    const Placement& p = block.placement;
    // A negative share means no anchor: the left edge goes to 0, ignoring x0 and the record's
    // offset.
    if (p.anchorX < 0.0)
        return 0.0;
    // For example, length 2000, share 0.5, x0 100 and offset 30 give an anchor at 1130.
    if (p.referenceX <= 0)
        return OnAnchor(p.alignX, length * p.anchorX + x0 + block.x, width);
    const double share = reference->width() * p.anchorX + reference->left();
    // centred on the reference, the block ignores its own offset
    return p.alignX == Placement::kCentred ? share - width / 2.0 : OnAnchor(p.alignX, share + block.x, width);
}

double LibraryBlockPlacer::Across(const SectionBlockRecord& block, double y0, double height, const QRectF* reference,
                                  double blockHeight) const
{
    const Placement& p = block.placement;
    const double own = y0 + block.y;   // where the block stands as inserted
    if (p.anchorY < 0.0)
        return own;
    if (p.referenceY > 0) {
        if (p.alignY == Placement::kNoReference)
            return own;
        // The two level alignments ignore both the share and the record's y offset.
        if (p.alignY == Placement::kLevelWithReferenceTop)
            return reference->bottom() - blockHeight;   // a QRectF of extents: bottom() is the larger y
        if (p.alignY == Placement::kLevelWithReferenceBottom)
            return reference->top();
        return AcrossAnchor(p.alignY, reference->height() * p.anchorY + reference->top() + block.y, blockHeight, block.y);
    }
    // anchored on the module's height, or standing (hanging, centred) on its own point
    return AcrossAnchor(p.alignY, own + (p.anchorY > 0.0 ? height * p.anchorY : 0.0), blockHeight, own);
}

CadEntity* LibraryBlockPlacer::Insert(const SectionBlockRecord& block, QPointF origin, QSizeF module,
                                      const QRectF* reference, QRectF& placed)
{
    const Placement& p = block.placement;
    if ((p.referenceX > 0 || p.referenceY > 0) && !reference) {
        Problem(QStringLiteral("Blocco %1: il blocco di riferimento della sezione %2 manca").arg(block.name).arg(block.sectionNo));
        return nullptr;
    }
    CadEntity* inserted =
        m_placer.InsertCatalogueBlock({block.name, origin.x(), origin.y() + block.y, {1.0, 1.0}, block.rotation});
    if (!inserted)
        return nullptr;
    const CadExtents box = m_drawing.Extents(*inserted);
    const double left = Along(block, origin.x(), module.width(), reference, box.Width());
    const double bottom = Across(block, origin.y(), module.height(), reference, box.Height());
    // Moving by the difference from the measured corner cancels any distance between the block's
    // base point and its lower-left corner.
    inserted->Move(left - box.Min().x(), bottom - box.Min().y());
    if (p.mirror) {
        // The mirror acts on the whole selection, so anything still selected would be flipped too.
        m_drawing.ClearSelection();
        m_drawing.Select(inserted->Id());
        m_drawing.MirrorSelection(true);
        m_drawing.ClearSelection();
    }
    QRectF at = Box(m_drawing.Extents(*inserted));
    // A negative target on either side leaves the block unscaled; the size tests prevent a
    // division by zero.
    if (p.targetWidth >= 0.0 && p.targetHeight >= 0.0 && at.width() > 0.0 && at.height() > 0.0) {
        QTransform scale;
        // QTransform applies the last call first: corner to zero, scale, then back, so the
        // lower-left corner stays put. A width of 200 with target 300 scales by 1.5.
        scale.translate(at.left(), at.top());
        scale.scale(p.targetWidth / at.width(), p.targetHeight / at.height());
        scale.translate(-at.left(), -at.top());
        inserted->Transform(scale);
        at = Box(m_drawing.Extents(*inserted));
    }
    if (p.repeatStep != 0) {
        // The step counts heights after scaling: step 2 at height 300 moves the block up 600.
        inserted->Move(0.0, p.repeatStep * at.height());
        at.translate(0.0, p.repeatStep * at.height());
    }
    if (!p.layer.isEmpty()) {
        // A missing layer is only reported; the block stays placed and is still returned.
        if (m_drawing.Layer(p.layer))
            inserted->SetLayer(p.layer);
        else
            Problem(QStringLiteral("Adding block %1: Layer %2 does not exist in ESECUTIVO.DWG ?").arg(block.name, p.layer));
    }
    placed = at;
    return inserted;
}
