#include "production/TitleAreaLayout.h"

TitleAreaLayout::TitleAreaLayout(CadDrawing& drawing, CatalogueBlockPlacer& placer, double tableScale)
    : m_drawing(drawing), m_placer(placer), m_tableScale(tableScale)
{
}

void TitleAreaLayout::Fill(int groupId, int frameId, const CadBlockTextValues& unitValues,
                           const std::vector<TitleAreaBlock>& blocks)
{
    const CadEntity* frame = m_drawing.Find(frameId);
    CadEntity* group = m_drawing.Find(groupId);
    if (!frame || !group)
        return;
    const CadExtents box = m_drawing.Extents(*frame);
    CadBlockTexts::FillBlock(m_drawing, frameId, *group, unitValues, QString(), 0.0);
    double x = box.Max().x() - kFirstColumn;
    double y = box.Max().y() - kTopMargin;
    for (const TitleAreaBlock& block : blocks)
        AddTableBlock(groupId, block, x, y, box.Max().y(), box.Min().y());
}

// The block with the lower-left corner of its extents on (x, y), scaled by the table scale
// about that corner.
CadEntity* TitleAreaLayout::PlaceScaled(const QString& name, double x, double y)
{
    CadEntity* placed = m_placer.InsertCatalogueBlock({name, x, y});
    if (!placed || m_tableScale <= 0.0)
        return placed;
    const QPointF corner = m_drawing.Extents(*placed).Min();
    QTransform scale;
    scale.translate(corner.x(), corner.y());
    scale.scale(m_tableScale, m_tableScale);
    scale.translate(-corner.x(), -corner.y());
    placed->Transform(scale);
    return placed;
}

void TitleAreaLayout::AddTableBlock(int groupId, const TitleAreaBlock& block, double& x, double& y, double yTop,
                                    double yBottom)
{
    CadEntity* placed = PlaceScaled(block.name, x, y);
    if (!placed)
        return;
    const CadExtents box = m_drawing.Extents(*placed);
    const double h = box.Height();
    const double w = box.Width();
    placed->Move(0.0, -h);
    if (y - h <= yBottom + kBottomMargin) {
        m_drawing.Remove(placed->Id());
        const double top = yTop - kTopMargin;
        x += w + kColumnGap;
        placed = PlaceScaled(block.name, x, top - h);
        if (!placed)
            return;
        y = top;
    }
    if (CadEntity* group = m_drawing.Find(groupId))
        CadBlockTexts::FillBlock(m_drawing, placed->Id(), *group, block.values, QString(), m_tableScale);
    y -= h;
}
