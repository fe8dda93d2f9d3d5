/*
 * Draws one panel of a wall view by inserting a catalogue symbol and then moving, turning and
 * stretching it until it covers the panel's place. Insert starts from a point in the view's axes;
 * Fill starts from a rectangle on the sheet, works out through PointFilling which point would lead
 * there and hands over to Insert. Both end in Place, which asks StartPoint and TurnMove for the
 * moves. PointFilling undoes those moves, so a change to UpperPartMove, TurnLift or the quarter
 * turns of TurnMove has to be matched there.
 */
#include "production/ParametricPanel.h"

#include "platform/cad/CadProperties.h"
#include "production/ModuleFace.h"
#include "sections/core/SeriesConstants.h"

#include <QTransform>
#include <QVariantList>

#include <cmath>

namespace {

constexpr double kSingleLimit = 70.0;     // mm of double panel thickness: "PAN" up to it
constexpr int kOuterType = 4;             // a panel type outside the four walls
constexpr int kHangingMode = 4;           // the mode whose upper-part panels step back by the clearance
constexpr int kTurnedCornerMode = 2;      // the plan views' mode turned about the panel's corner
constexpr double kPlanReachBelow = 1150;  // mm below a plan view's base still in its upper part
constexpr double kLiftedOffset = 50.0;    // mm: the high offset whose turned panels stand higher
constexpr double kLift = 5.0;             // mm they stand higher, below the inner height of a side view

// Windows about π and ±π/2 in radians, so that a rounded 3.14 or 1.57 still counts. The half turn
// is matched as a positive angle only; the quarter turn is matched either way round, its sign
// telling left from right.
bool IsHalfTurn(double rotation) { return rotation > 3.13 && rotation < 3.15; }
bool IsQuarterTurn(double rotation) { return std::abs(rotation) > 1.5 && std::abs(rotation) < 1.6; }

// Asks for an ordinary piece, as UpperPartMove does, so the box's own start and the move back in
// the side views never both apply to one panel.
bool StartsWithThreeDamperBox(const ParametricPanelModule* module)
{
    return module && module->ordinaryPiece && module->startsWithThreeDamperBox;
}

} // namespace

QString ParametricPanel::SymbolName(double doublePanelThickness)
{
    return doublePanelThickness > kSingleLimit ? QStringLiteral("PAN50") : QStringLiteral("PAN");
}

// The length is written with one decimal: 1234.56 becomes "1234.6 mm". Place scales by the value
// read back, so the drawn length agrees with the table.
void ParametricPanel::SetSymbolLength(CadProperties& properties, double length)
{
    const QString value = QString::asprintf("%.1f mm", length);
    for (int i = 0; i < properties.Count(); ++i) {
        const auto& [name, table] = properties.At(i);
        if (!name.contains(QLatin1String(kParameters), Qt::CaseInsensitive))
            continue;
        // toList hands out copies at both levels: the changed cells must go back into the row and
        // the rows back into the property, or the edit is lost.
        QVariantList rows = table.toList();
        bool changed = false;
        for (QVariant& row : rows) {
            QVariantList cells = row.toList();
            if (cells.size() >= 2 && cells[0].toString() == QLatin1String(kLength)) {
                cells[1] = value;
                row = cells;
                changed = true;
            }
        }
        if (changed)
            properties.Set(name, rows);
    }
}

double ParametricPanel::SymbolLength(const CadProperties& properties)
{
    for (const QVariant& row : properties.Value(QString::fromLatin1(kParameters)).toList()) {
        const QVariantList cells = row.toList();
        // The unit is cut off at the first blank: "600.0 mm" gives 600.
        if (cells.size() >= 2 && cells[0].toString() == QLatin1String(kLength))
            return cells[1].toString().section(QLatin1Char(' '), 0, 0).toDouble();
    }
    return 0.0;
}

ParametricPanel::ParametricPanel(CadDrawing& drawing, CatalogueBlockPlacer& placer, ParametricPanelUnit unit)
    : m_drawing(drawing), m_placer(placer), m_unit(unit), m_symbol(SymbolName(unit.doublePanel))
{
}

ProfileOffsets ParametricPanel::Offsets(const ParametricPanelModule* module, int mode) const
{
    const double profile = module ? module->startProfile : SeriesConstants::kUnitProfile;
    const int type = mode < kSideTypeBelow ? kOuterType : SeriesConstants::kSidePanelType;
    return {SeriesConstants::ProfileOffset(m_unit.serie, m_unit.panelThicknessCode, profile, type, true),
            SeriesConstants::ProfileOffset(m_unit.serie, m_unit.panelThicknessCode, profile, type, false)};
}

bool ParametricPanel::InUpperPart(const ParametricPanelRequest& request, ProfileOffsets off) const
{
    const double y = request.at.y();
    if (ModuleFace::IsSide(request.view))
        return y >= m_unit.innerHeight + 2.0 * off.low + 2.0 * m_unit.clearance;
    if (!ModuleFace::IsPlan(request.view))
        return false;
    // With an inner width of 1000 and a high offset of 50 this is 1100: a y above 1100 is in the
    // upper part, and so is one from just below 0 down to -2250; 0 to 1100 is not.
    const double across = m_unit.innerWidth + 2.0 * off.high;
    return y > across || (y < 0.0 && -y <= across + kPlanReachBelow);
}

// How far a stacked unit's panel in the upper part moves along its row.
double ParametricPanel::UpperPartMove(const ParametricPanelRequest& request, ProfileOffsets off) const
{
    if (!m_unit.stacked || !InUpperPart(request, off))
        return 0.0;
    const ParametricPanelModule* module = request.module;
    const double length = std::abs(request.length);
    if (!module)
        return m_unit.corner + length;
    if (module->ordinaryPiece && module->hasFirstSection && !module->startsWithThreeDamperBox &&
        ModuleFace::IsSide(request.view))
        return -((request.mode == kHangingMode ? m_unit.clearance : off.low) + length);
    return 0.0;
}

QPointF ParametricPanel::StartPoint(const ParametricPanelRequest& request) const
{
    const ProfileOffsets off = Offsets(request.module, request.mode);
    const double length = std::abs(request.length);
    QPointF p = request.at;
    // Replaces the requested x altogether, so it has to come before the moves below, which add to
    // it.
    if (m_unit.stacked && StartsWithThreeDamperBox(request.module))
        p.setX((request.mode == 0 ? 0.0 : off.high) + request.along);
    p.rx() += UpperPartMove(request, off);
    // Example: point (1000, 800), length 600, clearance 20, low offset 30, unit length 3000. The x
    // becomes 1000 + 600 - 50 = 1550 and the y 800 - 620 = 180. For a point at or beyond the
    // unit's length the panel's length is not added to x.
    if (request.mode == kTurnedCornerMode && ModuleFace::IsPlan(request.view) && length != m_unit.innerWidth) {
        if (m_unit.length > p.x())
            p.rx() += length;
        p.rx() -= m_unit.clearance + off.low;
        p.ry() -= m_unit.clearance + length;
    }
    return p;
}

double ParametricPanel::TurnLift(const ParametricPanelRequest& request, double high, double y) const
{
    return high == kLiftedOffset && y < m_unit.innerHeight && ModuleFace::IsSide(request.view) ? kLift : 0.0;
}

QPointF ParametricPanel::TurnMove(const ParametricPanelRequest& request, QPointF start, double width, double height) const
{
    const double length = std::abs(request.length);
    // The turn brings the symbol's own start to its right end. For an own width of 100 and a
    // length of 600 the move is 500, which puts that end 600 from the start point; the stretch
    // then runs back to the start point.
    if (IsHalfTurn(request.rotation))
        return {length - width, 0.0};
    if (!IsQuarterTurn(request.rotation))
        return {};
    const double high = Offsets(request.module, request.mode).high;
    const double k = TurnLift(request, high, start.y());
    // Width is now the thickness and height the symbol's own length. Turned right, the own start
    // is the upper end, so the panel's full length goes into y and the stretch runs downwards;
    // turned left, it is the lower end and the stretch runs upwards.
    if (request.rotation < 0.0)
        return {high - width / 2.0 - height / 2.0, length - height / 2.0 + width / 2.0 + k};
    return {width / 2.0 - height / 2.0, width / 2.0 + height / 2.0 + k};
}

QPointF ParametricPanel::PointFilling(const ParametricPanelRequest& request, const QRectF& place, double thickness) const
{
    // The y is settled before the upper part's move is taken off, because InUpperPart judges by
    // the y of the point asked for.
    ParametricPanelRequest asked = request;
    asked.at = place.topLeft();   // the corner of least x and y
    if (IsQuarterTurn(request.rotation)) {
        const double high = Offsets(request.module, request.mode).high;
        if (request.rotation < 0.0)
            asked.at.rx() += thickness - high;
        // the lift below the inner height, where the point ends up below it
        const double lifted = place.top() - thickness - kLift;
        // In a side view with a high offset of 50, a place starting at y 2000 and a 50 mm symbol
        // give a test height of 1945. Below the inner height the point becomes 1945, and TurnMove,
        // testing that same y, adds the same 5 mm back.
        asked.at.ry() -= thickness + TurnLift(request, high, lifted);
    }
    // the upper part's move brings the point back onto the place's corner
    asked.at.rx() -= UpperPartMove(asked, Offsets(request.module, request.mode));
    return asked.at;
}

CadEntity* ParametricPanel::Insert(const ParametricPanelRequest& request, QPointF origin)
{
    if (request.length == 0.0)
        return nullptr;
    CadEntity* symbol = m_placer.InsertCatalogueBlock({m_symbol, 0.0, 0.0});
    if (symbol)
        Place(*symbol, request, origin);
    return symbol;
}

CadEntity* ParametricPanel::Fill(ParametricPanelRequest request, const QRectF& place, QPointF origin)
{
    if (request.length == 0.0)
        return nullptr;
    const std::optional<double> thickness = SymbolThickness();
    if (!thickness)
        return nullptr;   // the placer has said why
    request.at = PointFilling(request, place.translated(-origin), *thickness);
    return Insert(request, origin);
}

// Measured once on a symbol placed for it and taken away again.
std::optional<double> ParametricPanel::SymbolThickness()
{
    // The symbol's name is fixed at construction, so one measurement holds for the object's life.
    // A failed probe stores nothing, and the next call tries again.
    if (!m_thickness) {
        CadEntity* probe = m_placer.InsertCatalogueBlock({m_symbol, 0.0, 0.0});
        if (!probe)
            return std::nullopt;
        m_thickness = m_drawing.Extents(*probe).Height();
        m_drawing.Delete(probe->Id());
    }
    return m_thickness;
}

// The symbol (standing at the origin at its own length) put on its start point, turned about
// its middle, moved by its turn and drawn to its length from its own start along itself.
void ParametricPanel::Place(CadEntity& symbol, const ParametricPanelRequest& request, QPointF origin)
{
    // Taken before the turn, while the extents' width is still the symbol's own length.
    const double own = m_drawing.Extents(symbol).Width();
    const QPointF base = m_drawing.Extents(symbol).Min();
    const QPointF start = StartPoint(request);
    symbol.Move(origin.x() + start.x() - base.x(), origin.y() + start.y() - base.y());
    const QPointF middle = m_drawing.Extents(symbol).Centre();
    QTransform turn;
    turn.translate(middle.x(), middle.y());
    turn.rotateRadians(request.rotation);
    turn.translate(-middle.x(), -middle.y());
    symbol.Transform(turn);
    const QPointF ownStart = turn.map(origin + start);
    const CadExtents turned = m_drawing.Extents(symbol);
    const QPointF move = TurnMove(request, start, turned.Width(), turned.Height());
    symbol.Move(move.x(), move.y());

    CadProperties& properties = symbol.Properties();
    // The table is replaced by one row at the own length, which gives SetSymbolLength a "LEN" row
    // to fill and SymbolLength one to read.
    properties.Set(QString::fromLatin1(kParameters),
                   QVariantList{QVariantList{QString::fromLatin1(kLength), QString::asprintf("%.1f mm", own)}});
    SetSymbolLength(properties, std::abs(request.length));
    const QPointF from = ownStart + move;
    QTransform stretch;
    // QTransform applies the last call first: the start goes to the origin, the symbol is laid
    // flat, scaled along x only, then turned and moved back. Own length 100 and a requested 600
    // scale by 6 and leave the thickness alone.
    stretch.translate(from.x(), from.y());
    stretch.rotateRadians(request.rotation);
    stretch.scale(own > 0.0 ? SymbolLength(properties) / own : 1.0, 1.0);
    stretch.rotateRadians(-request.rotation);
    stretch.translate(-from.x(), -from.y());
    symbol.Transform(stretch);
    if (m_drawing.Layer(QString::fromLatin1(kLayer)))
        symbol.SetLayer(QString::fromLatin1(kLayer));
}
