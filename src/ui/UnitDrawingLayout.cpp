/*
 * Turns the unit description into rectangles in one main pass over the sections in index order.
 * For each section Placement picks a rectangle from the running edges, PlacePicture sizes the
 * picture in it, NoteExtent and MarkMain record extents and mark, and Advance moves the edges for
 * the next section, so these steps depend on their order. A stacked unit is measured first because
 * its return part is laid from the right end inwards. Upper-deck sections up to the anchor are
 * placed again at the end, once the junction's picture is known. Translate and HitTest work on the
 * finished result.
 */
#include "ui/UnitDrawingLayout.h"

#include "sections/core/SectionKind.h"

#include <algorithm>

bool UnitDrawingInput::HasUpperDeck() const
{
    return std::any_of(sections.begin(), sections.end(), [](const DrawingSection& s) { return s.upper; });
}

int UnitDrawingInput::LastLowerReturn() const
{
    // The junction itself is left out of the search, and posRipresa must be -1 or a valid index.
    // With lower, upper, lower and a junction at 3, the last lower section is 2 and the last upper
    // one is 1.
    const int end = posRipresa != -1 ? posRipresa : static_cast<int>(sections.size());
    if (posRipresa != -1 && sections[static_cast<size_t>(posRipresa)].kind == kMixingBox3)
        return -1;
    int last = -1;
    for (int k = 0; k < end; ++k) {
        if (!sections[static_cast<size_t>(k)].upper)
            last = k;
    }
    return last;
}

int UnitDrawingInput::LastUpperReturn() const
{
    const int end = posRipresa != -1 ? posRipresa : static_cast<int>(sections.size());
    int last = -1;
    for (int k = 0; k < end; ++k) {
        if (sections[static_cast<size_t>(k)].upper)
            last = k;
    }
    return last;
}

namespace {

constexpr double kUpperRowRightOpen = 0.0;

// The running values of one layout pass.
class LayoutRun
{
public:
    // Keeps a reference to the unit, which must outlive the run. The margins move only m_left and
    // m_top; m_originalLeft stays at the rectangle's own left edge.
    LayoutRun(const UnitDrawingInput& unit, const QRectF& rect, bool drawMarks)
        : m_unit(unit), m_drawMarks(drawMarks), m_originalLeft(rect.left())
    {
        m_left = rect.left();
        m_top = rect.top();
        m_bottom = rect.bottom();
        if (unit.verticale || unit.metafile)
            m_top += 12;
        if (unit.metafile)
            m_left += 10;
        m_rowX = m_upperX = m_lowerX = m_columnLeft = m_left;
        m_mid = (m_top + m_bottom) / 2;
        m_columnBottom = unit.verticale ? m_mid : m_top;
        // Starts at the row's left edge, so only pictures that reach further left lower it.
        m_smallestLeft = m_left;
        m_result.sections.resize(unit.sections.size());
    }

    UnitDrawingResult Run()
    {
        const int count = Count();
        if (m_unit.verticale && m_unit.posRipresa != -1)
            MeasureReturnPart();
        for (int k = 0; k < count; ++k)
            PlaceMain(k);
        // Must follow the loop: it needs the junction's final picture and the full sum in
        // m_upperBefore.
        DrawDeferredUpperRow();
        m_result.drawWidth = std::max(m_upperX, m_lowerX);
        if (m_unit.verticale)
            m_result.drawWidth = m_lowerX + m_upperX + m_junctionWidth + 30;
        m_result.drawHeight = m_unit.IsSplitAtFan() ? m_columnBottom : m_bottom - m_top;
        if (m_unit.sections.back().kind == kMultizone)
            m_result.drawHeight += 30;
        m_result.smallestLeft = m_smallestLeft;
        return m_result;
    }

private:
    int Count() const { return static_cast<int>(m_unit.sections.size()); }
    const DrawingSection& At(int k) const { return m_unit.sections[static_cast<size_t>(k)]; }
    DrawnSection& Placed(int k) { return m_result.sections[static_cast<size_t>(k)]; }
    int R() const { return m_unit.posRipresa; }
    int SI() const { return m_unit.splitIndex; }

    // A section after a split fan on the fan's deck: fitted into the column.
    bool IsInColumn(int k) const
    {
        return m_unit.IsSplitAtFan() && k > SI() && At(k).upper == At(SI()).upper;
    }

    // The picture of section k in placement `p`: its extent along the row and its rectangle.
    double PlacePicture(int k, const QRectF& p, bool inUpperRow)
    {
        DrawnSection& placed = Placed(k);
        const DrawingSection& s = At(k);
        // At least 1 %, because the column case divides by it.
        const double pct = std::max(1, s.pictureWidth) / 100.0;
        placed.placement = p;
        placed.inUpperRow = inUpperRow;
        placed.inColumn = IsInColumn(k);
        if (placed.inColumn) {
            // In a column the width is given and the height follows: a 50 % picture in a column
            // 100 wide becomes 200 high. That height is returned as the extent, so Advance can
            // take it off the column's bottom.
            const double width = p.right() - p.left();
            const double height = width / pct;
            placed.picture = QRectF(QPointF(p.left(), p.bottom() - height), QPointF(p.right(), p.bottom()));
            placed.extent = height;
            return height;
        }
        // In a row the height is given and only one horizontal edge of the placement is read: the
        // right one in an upper row, otherwise the left one. The other edge may be the open 0, so
        // the placement's own width means nothing here.
        const double height = p.bottom() - p.top();
        const double w = height * pct;
        double left = p.left();
        if (inUpperRow)
            left = p.right() - w;
        else if (s.upper && k <= m_unit.UpperAnchor() && R() != -1)
            left = p.left() - w;
        // An upper-deck picture stands one row above the placement it was given.
        const double top = s.upper ? p.top() - height : p.top();
        placed.picture = QRectF(left, top, w, height);
        placed.extent = w;
        return w;
    }

    void MeasureReturnPart()
    {
        // Adds up the return part from the junction outwards to find its right end; PlaceMain then
        // places the same sections again from that end. With extents 50 and 50 and a junction of
        // 100 at x 0, m_upperX ends at 200 and m_lowerX at 100; the main pass then puts section
        // 0's right edge at 200 and section 1's at 150, which meets the junction at 100.
        for (int i = R(); i >= 0; --i) {
            const QRectF p(QPointF(m_upperX, m_top), QPointF(kUpperRowRightOpen, i == R() ? m_bottom : m_mid));
            const double w = PlacePicture(i, p, false);
            m_upperX += w;
            if (i == R())
                m_lowerX += w;
        }
    }

    QRectF Placement(int k, bool& inUpperRow) const
    {
        inUpperRow = false;
        const bool lower = !At(k).upper;
        if (m_unit.splitAtPlenum) {
            // Past the plenum the pictures hang by their right edge in the upper half; up to and
            // including it they stand by their left edge in the lower half.
            if (k > SI()) {
                inUpperRow = true;
                return QRectF(QPointF(0, m_top), QPointF(m_rowX, m_mid));
            }
            return QRectF(QPointF(m_rowX, m_mid), QPointF(0, m_bottom));
        }
        if (SI() == -1)
            return PlacementWithoutSplit(k, inUpperRow);
        // The column takes the split section's left and right edges, and each picture stands on
        // m_columnBottom; the top of 0 is not read.
        if (lower && k > SI() && SI() < Count() - 1)
            return QRectF(QPointF(m_columnLeft, 0), QPointF(m_lowerX, m_columnBottom));
        return StackedOrDefault(k, inUpperRow);
    }

    QRectF StackedOrDefault(int k, bool& inUpperRow) const
    {
        if (m_unit.verticale && k > R() && !At(k).upper)
            return QRectF(QPointF(m_lowerX, m_mid), QPointF(0, m_bottom));
        if (m_unit.verticale && k < R()) {
            inUpperRow = true;
            return QRectF(QPointF(0, m_top), QPointF(m_upperX, m_mid));
        }
        return QRectF(QPointF(m_rowX, m_top), QPointF(0, m_bottom));
    }

    QRectF PlacementWithoutSplit(int k, bool& inUpperRow) const
    {
        QRectF p = StackedOrDefault(k, inUpperRow);
        const int anchor = m_unit.LowerAnchor();
        if (At(k).upper && anchor != -1 && anchor < Count()) {
            const QRectF& a = m_result.sections[static_cast<size_t>(anchor)].picture;
            // Sections after the anchor follow its right edge, which is final by then because the
            // pass runs in index order. For those before it the position is provisional, and
            // DrawDeferredUpperRow replaces it.
            p.moveLeft(k <= anchor ? a.left() - m_upperBefore : a.right() + m_upperAfter);
        }
        return p;
    }

    void PlaceMain(int k)
    {
        bool inUpperRow = false;
        const QRectF p = Placement(k, inUpperRow);
        // A deferred section gets no mark here, since its picture still moves. Without a junction
        // the upper anchor is the last upper section, so the whole upper deck is deferred.
        const bool deferred = At(k).upper && k <= m_unit.UpperAnchor();
        const double w = PlacePicture(k, p, inUpperRow);
        NoteExtent(k);
        if (!deferred)
            MarkMain(k, p, w);
        Advance(k, p, w, inUpperRow);
    }

    void NoteExtent(int k)
    {
        const QRectF& pic = Placed(k).picture;
        if (k == 0)
            m_result.marksLeft = pic.left();
        if (k == R()) {
            m_result.marksTop = pic.right();
            m_junctionWidth = pic.width();
        }
        if (R() != -1 && k == R() + 1)
            m_result.marksRight = pic.right();
        if (k == Count() - 1)
            m_result.marksBottom = pic.left();
        // Pictures folded back at a plenum can pass the starting edge. With extents 40, 60 and 50
        // from x 0 and the split at 1, section 2 ends at 40 and starts at -10.
        m_smallestLeft = std::min(m_smallestLeft, pic.left());
    }

    void Advance(int k, const QRectF& p, double w, bool inUpperRow)
    {
        // Upper-deck widths are summed apart and leave the other edges alone, so the lower row
        // closes up as if those sections were absent.
        if (At(k).upper) {
            (k <= m_unit.UpperAnchor() ? m_upperBefore : m_upperAfter) += w;
            return;
        }
        // A section of the column over a split fan adds height, not width.
        if (Placed(k).inColumn) {
            // Here w is a height. With m_columnBottom at 0, a 40 % picture over a fan 80 wide
            // takes 200 and spans -200 to 0; the next one stands on -200.
            m_columnBottom -= w;
            return;
        }
        if (!m_unit.verticale) {
            // The plenum section itself does not move m_rowX, so the edge stays at its left side
            // and the upper row starts from there, going left.
            if (inUpperRow)
                m_rowX -= w;
            else if (!(m_unit.splitAtPlenum && k >= SI()))
                m_rowX += w;
        }
        if (!m_unit.verticale && !m_unit.splitAtPlenum) {
            m_upperX += w;
            if (SI() != -1 && k > SI())
                m_columnBottom -= w;
            // Fixes the column's sides at the left and right edges of the split section, before
            // any section of the column is placed.
            if (SI() != -1 && k == SI()) {
                m_lowerX = m_upperX;
                m_columnLeft = p.left();
            }
        } else {
            // Undoes the measured sum one section at a time, which moves the return part's right
            // edge inwards; sections past the junction extend the supply part to the right.
            if (k <= R())
                m_upperX -= w;
            else
                m_lowerX += w;
            if (SI() != -1 && k > SI()) {
                m_lowerX -= w;
                m_columnBottom -= w;
            }
            if (SI() != -1 && k == SI())
                m_columnLeft = p.left();
        }
        if (SI() != -1 && k == SI() && SI() == Count() - 2)
            m_columnBottom = 0;
    }

    void SetMark(int k, const QRectF& mark, SectionPictureNames::StatusMark kind)
    {
        Placed(k).mark = mark;
        Placed(k).markKind = kind;
    }

    void MarkMain(int k, const QRectF& p, double w)
    {
        const DrawingSection& s = At(k);
        if (!m_drawMarks || !s.statusMark || s.kind == kJunction)
            return;
        const auto kind = SectionPictureNames::ChooseMark(s.valid, s.marked);
        const QRectF& pic = Placed(k).picture;
        // Supply sections of a stacked unit have the return part above them, so their marks go
        // under the row. The same branch takes the lower half of a plenum fold and lower sections
        // under an upper deck. It must be tested first, as later branches would also accept some
        // of these sections.
        const bool belowVertical = m_unit.verticale && k > R() && (SI() == -1 || k <= SI());
        if (belowVertical || (m_unit.splitAtPlenum && k <= SI()) || (!s.upper && m_unit.HasUpperDeck())) {
            // Centred with w, because the placement's right edge may be the open 0.
            const double c = p.left() + w / 2;
            SetMark(k, QRectF(QPointF(c - 6, m_bottom + 3), QPointF(c + 6, m_bottom + 16)), kind);
        } else if (s.upper) {
            const double c = pic.left() + w / 2;
            SetMark(k, QRectF(QPointF(c - 6, pic.top() - 16 - s.lift), QPointF(c + 6, pic.top() - 3 - s.lift)), kind);
        } else if (m_unit.splitAtPlenum) {
            const double c = p.right() - w / 2;
            SetMark(k, QRectF(QPointF(c - 6, m_top - 16 - s.lift), QPointF(c + 6, m_top - 3 - s.lift)), kind);
        } else if (m_unit.IsSplitAtFan() && k <= SI()) {
            const double c = p.left() + w / 2;
            SetMark(k, QRectF(QPointF(c - 10, p.bottom() + 3), QPointF(c + 10, p.bottom() + 16)), kind);
        } else if (m_unit.IsSplitAtFan()) {
            // Beside the column, at the height of the section's middle; the row marks' size.
            SetMark(k, QRectF(p.left() - 20, p.bottom() - w / 2 - 10, 12, 13), kind);
        } else {
            const double c = Placed(k).inUpperRow ? p.right() - w / 2 : p.left() + w / 2;
            SetMark(k, QRectF(QPointF(c - 6, m_top - 30 - s.lift), QPointF(c + 6, m_top - 17 - s.lift)), kind);
        }
    }

    // The upper-deck sections up to the upper anchor, drawn as one row that ends at the
    // junction's left edge (starts at the drawing's left without a junction).
    void DrawDeferredUpperRow()
    {
        if (m_upperBefore <= 0)
            return;
        const int anchor = m_unit.UpperAnchor();
        const double x0 = R() != -1 ? Placed(R()).picture.left() : m_originalLeft;
        double offset = 0;
        for (int j = 0; j <= anchor && j < Count(); ++j) {
            if (!At(j).upper)
                continue;
            const double mainWidth = Placed(j).extent;
            // With a junction PlacePicture shifts the picture left by its width, so mainWidth is
            // added to cancel that. With the junction at 200 and extents 40 and 60, the left
            // values 140 and 200 give pictures at 100 to 140 and 140 to 200, ending at the
            // junction.
            const double left = R() != -1 ? x0 - m_upperBefore + offset + mainWidth : x0 + offset;
            const double w = PlacePicture(j, QRectF(QPointF(left, m_top), QPointF(0, m_bottom)), false);
            offset += w;
            if (m_drawMarks && j < anchor) {
                const QRectF& pic = Placed(j).picture;
                const double c = pic.left() + w / 2;
                const double lift = At(j).lift;
                SetMark(j, QRectF(QPointF(c - 6, pic.top() - 16 - lift), QPointF(c + 6, pic.top() - 3 - lift)),
                        At(j).valid ? SectionPictureNames::StatusMark::Ok : SectionPictureNames::StatusMark::Ko);
            }
        }
    }

    const UnitDrawingInput& m_unit;
    const bool m_drawMarks;
    const double m_originalLeft;
    double m_left = 0, m_top = 0, m_bottom = 0, m_mid = 0;
    // Edges where the next picture attaches: m_rowX for a single row or a plenum fold, m_upperX
    // and m_lowerX for the stacked parts, m_columnLeft and m_columnBottom for the column over a
    // fan.
    double m_rowX = 0, m_upperX = 0, m_lowerX = 0, m_columnLeft = 0, m_columnBottom = 0;
    // m_upperBefore and m_upperAfter are sums of widths on either side of the anchor, not x
    // positions.
    double m_upperBefore = 0, m_upperAfter = 0, m_junctionWidth = 0, m_smallestLeft = 0;
    UnitDrawingResult m_result;
};

} // namespace

UnitDrawingResult UnitDrawingLayout::Layout(const UnitDrawingInput& unit, const QRectF& rect, bool drawMarks)
{
    // Run reads the last section, so an empty unit must stop here; its result has no sections and
    // zero extents.
    if (unit.sections.empty())
        return {};
    return LayoutRun(unit, rect, drawMarks).Run();
}

void UnitDrawingLayout::Translate(UnitDrawingResult& drawing, const QPointF& by)
{
    for (DrawnSection& s : drawing.sections) {
        s.picture.translate(by);
        // The open edge 0 moves too, so after a shift it can no longer be recognised by its value.
        // The extents and the marksLeft to marksBottom values are not shifted.
        s.placement.translate(by);
        if (s.mark)
            s.mark->translate(by);
    }
}

int UnitDrawingLayout::HitTest(const UnitDrawingResult& drawing, const UnitDrawingInput& unit, const QPointF& point)
{
    const size_t count = std::min(drawing.sections.size(), unit.sections.size());
    for (size_t k = 0; k < count; ++k) {
        // A point on an edge counts as inside, so on the shared edge of two selectable pictures
        // the lower index wins.
        if (unit.sections[k].selectable && drawing.sections[k].picture.contains(point))
            return static_cast<int>(k);
    }
    return -1;
}
