#pragma once
// Writes the production-drawing entities of one section into the entity list of its module:
// lines (type 1), rectangles (type 2: corner, width, second y), circles (type 3: centre and a
// point on the circle), measured dimensions (type 6:
// x1 = x2 = X; type 7: y1 = y2) and squares turned by 45° (type 17), each on a module wall
// (0 to 5), with the writer's current layer, section number, drawing object and pen; and the fin blocks of a damper or fan frame. Entities start from the
// record's defaults. Borrows the module for one section's pass; UI thread only.
#include "sections/core/SectionBlockRecord.h"
#include "sections/core/infoOggettiCad.h"

#include <QString>

class IPanelModule;

class CadEntityWriter
{
public:
    static constexpr int kLine = 1;
    static constexpr int kRectangle = 2;
    static constexpr int kCircle = 3;
    static constexpr int kDimension = 5;
    static constexpr int kMeasuredDimension = 6;
    static constexpr int kChainDimension = 7;
    // A square turned by 45°: its left corner's x (x1), its centre's x (x2), its top corner's
    // height (y1) and its centre's height (y2); the side in value 5.
    static constexpr int kTurnedSquare = 17;
    static constexpr double kDashedPen = 2.0;      // first number of a dashed line or rectangle
    static constexpr double kDashScale = 0.2;
    static inline const QString kDefaultLayer = QStringLiteral("int");

    CadEntityWriter(IPanelModule& module, int sectionNo);

    void SetLayer(const QString& layer) { m_layer = layer; }
    void SetSectionNo(int sectionNo) { m_nSection = sectionNo; }
    void SetObjectNo(int objectNo) { m_nObject = objectNo; }
    // A new number of the unit's drawing-object counter becomes the current object; returned.
    int NewObject();
    int GetObjectNo() const { return m_nObject; }
    int GetSectionNo() const { return m_nSection; }
    // The pen of the lines and rectangles: dashed (first number 2, scale 0.2) or the default.
    void SetDashed(bool dashed);
    void SetPen(double first, double second);

    void Line(int wall, double x1, double y1, double x2, double y2);
    void Rect(int wall, double x, double y, double width, double y2);
    // A circle with its centre at (cx, cy) through the point (px, py).
    void Circle(int wall, double cx, double cy, double px, double py);
    // A dimension measured by the drawing between (X, y1) and (X, y2).
    void Dimension(int wall, double X, double y1, double y2, double second, double first);
    // A dimension measured by the drawing between (x1, y) and (x2, y).
    void DimensionAlong(int wall, double x1, double x2, double y, double second, double first);
    // A square of side `side` turned by 45° with its left corner at (leftX, centreY) and its
    // top corner at (centreX, topY).
    void TurnedSquare(int wall, double leftX, double centreX, double topY, double centreY, double side);
    // The library block `name` at (x, y) on `wall`, turned by `rotation` radians, for the
    // writer's section.
    void Block(int wall, const QString& name, double x, double y, double rotation = 0.0);
    // `block` as it stands, for the writer's section.
    void Block(SectionBlockRecord block);
    // Adds `entity` as it stands.
    void Add(const infoOggettiCad& entity);
    // A fresh entity of `type` on `wall` with the writer's layer, section, object and pen.
    infoOggettiCad Make(int wall, int type) const;

    // Fins along a frame of `height` mm from (x, y) upwards, at the middle of a damper depth
    // `depth`: (height - 110) / 100 + 1 of them, 100 mm apart, turned alternately by a quarter.
    void AddFinsVertical(int wall, int height, double depth, double x, double y);
    // The same along x from (x, y), at half the depth above y.
    void AddFinsHorizontal(int wall, int length, double depth, double x, double y);

    IPanelModule& Module() { return m_module; }

private:
    static int FinCount(int extent);
    infoOggettiCad Shape(int wall, int type, double x1, double y1, double x2, double y2) const;
    void AddDimension(infoOggettiCad e, double second, double first);

    IPanelModule& m_module;
    QString m_layer = kDefaultLayer;
    int m_nSection;
    int m_nObject = -1;
    double m_dPen = 0.0;
    double m_dPenScale = -1.0;
};
