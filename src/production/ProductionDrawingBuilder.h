#pragma once
// Turns the production drawing's entities (`infoOggettiCad`) into graphics of the drawing
// model: lines, rectangles and hatched rectangles with their pens, circles and arcs, double
// lines, linear dimensions of three kinds, leaders and texts, each on its layer and tagged
// with its section ("IDSECTION"). The unit's values it needs come in the context, so that the
// builder knows no unit; problems (a missing layer) go to the context's report.
// Borrows the drawing; UI thread only.
#include "platform/cad/CadDrawing.h"
#include "sections/core/infoOggettiCad.h"

#include <QString>

#include <functional>

struct ProductionDrawingContext
{
    int yShift = 0;                    // added to every y of the drawing
    double viewTextHeight = 40.0;      // the view's dimension text height
    double documentTextHeight = 0.0;   // the document's; 0 until chosen (then the view's is taken and kept)
    // Dimension lengths that are not drawn: the panel profile values of the unit.
    double profileLengthA = 0.0;
    double profileLengthB = 0.0;
    // Stacked unit or one with upper-deck sections: placed panel dimensions below the upper
    // deck (y below `upperDeckLevel`, twice the inner height of the supply part) are left out.
    bool upperLine = false;
    double upperDeckLevel = 0.0;
    double hatchWidth = 0.0;           // inner width of the unit: hatch scale = width / 7
    // Offset of a placed dimension (code, layer, y); none gives 0.
    std::function<double(int code, const QString& layer, double y)> dimensionOffset;
    std::function<void(const QString& message)> report;   // none: messages are dropped
};

class ProductionDrawingBuilder
{
public:
    static constexpr const char* kDefaultLayer = "int";
    static constexpr const char* kDimensionLayer = "quote";
    // The dimension line and the leader's path and text sit this far above the points given, mm.
    static constexpr double kTextLine = 150.0;
    // Placement codes of AddPlacedDimension used by the panel chains on "QUOTEPANNELLI": the
    // dimension line on the y given, its extension lines reaching up from it by the placement
    // offset (a chain below what it measures); or the line one offset above the points given,
    // its extension lines reaching up to it (a chain above).
    static constexpr int kChainBelow = 3;
    static constexpr int kChainAbove = 4;

    ProductionDrawingBuilder(CadDrawing& drawing, ProductionDrawingContext& context);

    // Linear dimensions; points in sheet coordinates without the y shift. Null when not drawn.
    CadEntity* AddHorizontalDimension(double x1, double y1, double x2, double y2, double shown, const QString& layer,
                                      const QString& prefix);
    CadEntity* AddVerticalDimension(double x1, double y1, double x2, double y2, int side, double shown,
                                    const QString& layer, const QString& prefix);
    CadEntity* AddPlacedDimension(double x1, double y1, double x2, double y2, int code, double shown,
                                  const QString& layer, const QString& prefix);
    CadEntity* AddLeader(double x1, double y1, double x2, double y2, const QString& text, double arrowSize, int mode,
                         const QString& layer);
    // Two parallel lines `width` apart made into block "dblline<x1><y1><x2><y2>"; null for a
    // missing layer or a line that is neither horizontal nor vertical.
    CadEntity* AddDoubleLine(double x1, double y1, double x2, double y2, double width, const QString& layer);
    // The graphic of one entity, offset by (dx, dy); dimensions, leaders and texts give null.
    CadEntity* DrawEntity(const infoOggettiCad& entity, double dx, double dy);

    static void SetGraphicPenColor(CadEntity* graphic, const QVariant& value);
    static QString HatchPattern(int code);   // "HONEY", "HONEYCOMB", "HBONE" or "ANSI<code>"

private:
    double DimensionTextHeight();
    bool SkipsLength(double length) const;
    CadEntity* AddDimension(QPointF a, QPointF b, QPointF onLine, double rotation, double length, double shown,
                            const QString& layer, const QString& prefix);
    void Report(const QString& message) const;
    CadEntity* Shape(const infoOggettiCad& e, double dx, double s);
    void DrawDimensionEntity(const infoOggettiCad& e, double dx, double dy);

    CadDrawing& m_drawing;
    ProductionDrawingContext& m_context;
};
