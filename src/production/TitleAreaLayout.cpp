#include "production/TitleAreaLayout.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <algorithm>

namespace {

// The blocks of one section, and then of the parts it holds.
void AddSectionBlocks(const CBaseSect& section, bool heldPart, const TitleAreaLayout::InCatalogue& inCatalogue,
                      const TitleAreaLayout::BlockValuesOf& values, std::vector<TitleAreaBlock>& blocks)
{
    const QString name = TitleAreaLayout::SectionBlockName(section);
    const int kind = section.GetKind();
    const bool shown = heldPart || (!name.isEmpty() && (section.GetLength() > 0.0 || kind == kMixingBox1 || kind == kCellFilter));
    if (!shown)
        return;
    const CadBlockTextValues own = values(&section);
    blocks.push_back({name, own});
    // the accessories in the order of their ids, so that the layout is the same at every build
    QList<int> ids = section.Accessories().keys();
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        const CAccessorioInfo& chosen = section.Accessories()[id];
        if (chosen.IDValAccessorio == chosen.Default)
            continue;
        const QString symbol = QStringLiteral("ACC%1").arg(id);
        if (inCatalogue(symbol))
            blocks.push_back({symbol, own});
    }
}

} // namespace

QString TitleAreaLayout::SectionBlockName(const CBaseSect& section)
{
    const QString file = section.GetLayoutFile();
    return file.left(file.indexOf(QLatin1Char('.')));
}

std::vector<TitleAreaBlock> TitleAreaLayout::UnitBlocks(const COffer& unit, const InCatalogue& inCatalogue,
                                                        const BlockValuesOf& values)
{
    std::vector<TitleAreaBlock> blocks;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* section = unit.GetSectionAt(i);
        if (!section)
            continue;
        AddSectionBlocks(*section, false, inCatalogue, values, blocks);
        for (const CBaseSect* part : section->GetNestedParts()) {
            if (part)
                AddSectionBlocks(*part, true, inCatalogue, values, blocks);
        }
    }
    blocks.push_back({QString::fromLatin1(kConstructionBlock), values(nullptr)});
    return blocks;
}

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
