#pragma once
// A panel of the production drawing drawn as the template's parametric panel symbol instead of
// lines (the profile option Options PANNELLIPAR): the symbol "PAN", or "PAN50" for a double panel
// thickness above 70 mm (50 mm panels), is the panel's cross-section; its parameter "LEN" is the
// panel's length along the wall. The symbol keeps its parameters in the reference's property
// "$SYMBOLPARAMETER" (rows of name and value, "LEN" first at the symbol's own length); when its
// length is set the symbol is drawn to it: stretched along its own length from its own start,
// its thickness kept. On the layer "PANNELLIP". Borrows the drawing and the placer; UI thread only.
//
// A panel is asked for at a point of its wall view (the view's own axes: x from the unit's start,
// y from the view's base) with a placement mode 0 to 5 and, where it belongs to one, its module:
// - the profile offsets beside the module's start profile (the unit's own without a module) on
//   the inner side (low) and the outer (high): below mode 4 those of a panel type outside the
//   four walls (the profile's width), from mode 4 on those of the side face (ProfileOffsets);
// - a stacked unit's three-damper box (first section of an ordinary piece) starts its panels at
//   the unit's start (mode 0) or one high offset in;
// - a stacked unit's panel in its upper part moves along its row: one corner and its length on
//   without a module, back by its length and the low offset (the clearance in mode 4) in the
//   side views when its module is an ordinary piece starting with another section;
// - mode 2 in the plan views, for a panel not as long as the inner width, turns its point
//   about the panel's own corner (StartPoint);
// - the symbol is turned about the middle of its own extents; half a turn keeps it on its
//   length, a quarter turn stands it one thickness (and 5 mm on a 50 mm high offset below the
//   inner height of a side view) above its point, on its point's x when turned left, its right
//   edge one high offset on when turned right (TurnMove).
#include "production/CatalogueBlockPlacer.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class CadProperties;

// The unit figures a panel's place reads.
struct ParametricPanelUnit
{
    int serie = 0;
    int panelThicknessCode = 0;   // SpessorePannelli
    double doublePanel = 0.0;     // mm
    bool stacked = false;
    double innerHeight = 0.0;     // mm
    double innerWidth = 0.0;      // mm
    double clearance = 0.0;       // the series' clearance, mm
    double corner = 0.0;          // the corner size, mm
    double length = 0.0;          // the unit's length, mm
};

// The module a panel belongs to, as its place reads it.
struct ParametricPanelModule
{
    double startProfile = -1.0;   // mm; -1 the unit's own
    bool ordinaryPiece = true;    // piece 0
    bool hasFirstSection = false;
    bool startsWithThreeDamperBox = false;
};

struct ParametricPanelRequest
{
    const ParametricPanelModule* module = nullptr;
    QPointF at;                   // in the wall view's own axes
    double rotation = 0.0;        // radians
    double length = 0.0;          // along the wall; its absolute value counts
    int mode = 0;                 // placement mode 0 to 5
    int view = 0;                 // the viewed face
    // How far this piece of a panel starts along its wall beyond where its panel row starts
    // (the pieces between the cut-outs of one panel): a three-damper box's pieces keep it.
    double along = 0.0;
};

struct ProfileOffsets
{
    double low = 0.0;    // inner side
    double high = 0.0;   // outer side
};

class ParametricPanel
{
public:
    static constexpr const char* kLayer = "PANNELLIP";
    static constexpr const char* kParameters = "$SYMBOLPARAMETER";
    static constexpr const char* kLength = "LEN";
    static constexpr int kSideTypeBelow = 4;   // modes below it take the side face's offsets

    static QString SymbolName(double doublePanelThickness);
    // Writes `length` ("%.1f mm") into every row named "LEN" of every symbol parameter table of
    // `properties` (a property whose name contains "$SYMBOLPARAMETER"); other rows and tables
    // without such a row keep their values.
    static void SetSymbolLength(CadProperties& properties, double length);
    // The length a reference's parameter table gives; 0 without one.
    static double SymbolLength(const CadProperties& properties);

    ParametricPanel(CadDrawing& drawing, CatalogueBlockPlacer& placer, ParametricPanelUnit unit);

    ProfileOffsets Offsets(const ParametricPanelModule* module, int mode) const;
    // The symbol's insertion point in the view's axes before it is turned: the request's point
    // after the three-damper box, the upper part and mode 2 have moved it.
    QPointF StartPoint(const ParametricPanelRequest& request) const;
    // How the turned symbol (extents `width` × `height` once turned) moves onto its place.
    QPointF TurnMove(const ParametricPanelRequest& request, QPointF start, double width, double height) const;
    // The point to ask for so that a symbol `thickness` thick fills `place` (in the view's axes):
    // the one that the upper part's move and the turn bring onto the place. A three-damper box
    // of a stacked unit starts its panels where its own rule says; mode 2 of the plan views
    // keeps its own move.
    QPointF PointFilling(const ParametricPanelRequest& request, const QRectF& place, double thickness) const;

    // The symbol for `request`, the view's origin standing at `origin` on the sheet. Nothing for
    // a length of 0; null with the placer's message when the symbol cannot be placed.
    CadEntity* Insert(const ParametricPanelRequest& request, QPointF origin);
    // The symbol filling `place` (on the sheet): `request` (its point aside) asked for at the
    // point that fills it. Null, as Insert, when the symbol cannot be placed.
    CadEntity* Fill(ParametricPanelRequest request, const QRectF& place, QPointF origin);

private:
    bool InUpperPart(const ParametricPanelRequest& request, ProfileOffsets off) const;
    double UpperPartMove(const ParametricPanelRequest& request, ProfileOffsets off) const;
    double TurnLift(const ParametricPanelRequest& request, double high, double y) const;
    std::optional<double> SymbolThickness();
    void Place(CadEntity& symbol, const ParametricPanelRequest& request, QPointF origin);

    CadDrawing& m_drawing;
    CatalogueBlockPlacer& m_placer;
    ParametricPanelUnit m_unit;
    QString m_symbol;
    std::optional<double> m_thickness;   // mm, of the symbol as the template draws it
};
