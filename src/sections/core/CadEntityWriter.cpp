#include "sections/core/CadEntityWriter.h"

#include "sections/core/IPanelModule.h"

#include <numbers>

namespace {
constexpr int kFinStart = 55;        // mm from the frame's start to the first fin
constexpr int kFinPitch = 100;       // mm between fins
constexpr int kFinClearance = 110;   // mm of the frame that holds no further fin
constexpr double kFinWidth = 70.28;  // mm, the fin block's width
} // namespace

CadEntityWriter::CadEntityWriter(IPanelModule& module, int sectionNo) : m_module(module), m_nSection(sectionNo) {}

int CadEntityWriter::NewObject()
{
    m_nObject = m_module.NextObjectNumber();
    return m_nObject;
}

void CadEntityWriter::SetDashed(bool dashed)
{
    if (dashed)
        SetPen(kDashedPen, kDashScale);
    else
        SetPen(0.0, -1.0);
}

void CadEntityWriter::SetPen(double first, double second)
{
    m_dPen = first;
    m_dPenScale = second;
}

infoOggettiCad CadEntityWriter::Make(int wall, int type) const
{
    infoOggettiCad e;
    e.Num1 = static_cast<short>(wall);
    e.Tipo = type;
    e.Testo = m_layer;
    e.Num4 = static_cast<short>(m_nSection);
    e.Num2 = m_nObject;
    e.Valore1 = m_dPen;
    e.Valore2 = m_dPenScale;
    return e;
}

// A line from (x1, y1) to (x2, y2), or a rectangle with its corner at (x1, y1), the width in x2
// and the second y in y2: the record holds both the same way.
infoOggettiCad CadEntityWriter::Shape(int wall, int type, double x1, double y1, double x2, double y2) const
{
    infoOggettiCad e = Make(wall, type);
    e.Coord1 = x1;
    e.Coord3 = y1;
    e.Coord2 = x2;
    e.Coord4 = y2;
    return e;
}

void CadEntityWriter::Line(int wall, double x1, double y1, double x2, double y2)
{
    m_module.AddCadEntity(Shape(wall, kLine, x1, y1, x2, y2));
}

void CadEntityWriter::Rect(int wall, double x, double y, double width, double y2)
{
    m_module.AddCadEntity(Shape(wall, kRectangle, x, y, width, y2));
}

void CadEntityWriter::Circle(int wall, double cx, double cy, double px, double py)
{
    m_module.AddCadEntity(Shape(wall, kCircle, cx, cy, px, py));
}

void CadEntityWriter::AddDimension(infoOggettiCad e, double second, double first)
{
    e.Valore1 = first;
    e.Valore2 = second;
    m_module.AddCadEntity(e);
}

void CadEntityWriter::Dimension(int wall, double X, double y1, double y2, double second, double first)
{
    AddDimension(Shape(wall, kMeasuredDimension, X, y1, X, y2), second, first);
}

void CadEntityWriter::DimensionAlong(int wall, double x1, double x2, double y, double second, double first)
{
    AddDimension(Shape(wall, kChainDimension, x1, y, x2, y), second, first);
}

void CadEntityWriter::TurnedSquare(int wall, double leftX, double centreX, double topY, double centreY, double side)
{
    infoOggettiCad e = Shape(wall, kTurnedSquare, leftX, topY, centreX, centreY);
    e.Valore5 = side;
    m_module.AddCadEntity(e);
}

void CadEntityWriter::Block(int wall, const QString& name, double x, double y, double rotation)
{
    Block({name, wall, x, y, rotation});
}

void CadEntityWriter::Block(SectionBlockRecord block)
{
    block.sectionNo = m_nSection;
    m_module.AddSectionBlock(block);
}

void CadEntityWriter::Add(const infoOggettiCad& entity) { m_module.AddCadEntity(entity); }

int CadEntityWriter::FinCount(int extent) { return (extent - kFinClearance) / kFinPitch + 1; }

void CadEntityWriter::AddFinsVertical(int wall, int height, double depth, double x, double y)
{
    const int count = FinCount(height);
    for (int i = 0; i < count; ++i)
        m_module.AddFinBlock(wall, x + (depth + kFinWidth) / 2.0, y + kFinStart + kFinPitch * i,
                             i % 2 ? std::numbers::pi / 2.0 : 0.0, m_nSection, m_nObject);
}

void CadEntityWriter::AddFinsHorizontal(int wall, int length, double depth, double x, double y)
{
    const int count = FinCount(length);
    for (int i = 0; i < count; ++i)
        m_module.AddFinBlock(wall, x + kFinStart + kFinPitch * i, static_cast<int>(depth) / 2 + y,
                             i % 2 ? std::numbers::pi / 2.0 : 0.0, m_nSection, m_nObject);
}
