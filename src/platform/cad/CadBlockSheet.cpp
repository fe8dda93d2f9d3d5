#include "platform/cad/CadBlockSheet.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadEntity.h"
#include "platform/cad/CadEntityKind.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kCellMargin = 1.4;     // a cell is this much larger than the largest block
constexpr double kTextShare = 0.06;     // the name's height, of a cell's side
constexpr double kMinimumSide = 10.0;   // drawing units, for libraries of points only

// The names of the blocks worth showing: anonymous blocks ("*Model_Space", "*D1") are not.
QStringList NamedBlocks(const CadDrawing& drawing)
{
    QStringList names;
    for (const auto& block : drawing.Blocks())
        if (!block->name.startsWith(QLatin1Char('*')) && !block->entities.empty())
            names << block->name;
    return names;
}

// The extents of block `name` inserted at the origin.
CadExtents BlockExtents(CadDrawing& drawing, const QString& name)
{
    CadEntity* probe = drawing.InsertBlock(name, QPointF(0, 0), QPointF(1, 1), 0.0);
    if (!probe)
        return CadExtents();
    const CadExtents extents = drawing.Extents(*probe);
    drawing.Delete(probe->Id());
    return extents;
}

} // namespace

namespace CadBlockSheet {

int LayOut(CadDrawing& drawing)
{
    const auto& own = drawing.Entities();
    if (std::any_of(own.begin(), own.end(), [](const auto& e) { return e->Kind() != CadEntityKind::Text; }))
        return 0;
    const QStringList names = NamedBlocks(drawing);
    if (names.isEmpty())
        return 0;
    std::vector<CadExtents> extents;
    double side = kMinimumSide;
    for (const QString& name : names) {
        extents.push_back(BlockExtents(drawing, name));
        if (!extents.back().IsEmpty())
            side = std::max({side, extents.back().Width(), extents.back().Height()});
    }
    side *= kCellMargin;
    // Below the library's own captions, when it has some.
    const CadExtents captions = drawing.Extents();
    const QPointF origin = captions.IsEmpty() ? QPointF() : QPointF(captions.Min().x(), captions.Min().y() - side * 1.2);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(names.size()))));
    for (int i = 0; i < names.size(); ++i) {
        const QPointF cell = origin + QPointF(side * (i % columns), -side * (i / columns));
        const CadExtents& e = extents[static_cast<size_t>(i)];
        const QPointF centre = e.IsEmpty() ? QPointF() : e.Centre();
        drawing.InsertBlock(names[i], cell + QPointF(side / 2, side / 2) - centre, QPointF(1, 1), 0.0);
        drawing.Add(CadEntity::Text(names[i], cell + QPointF(side * 0.05, side * 0.02), side * kTextShare));
    }
    return static_cast<int>(names.size());
}

} // namespace CadBlockSheet
