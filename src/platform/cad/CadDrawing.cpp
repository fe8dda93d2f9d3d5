/*
 * Keeps a drawing's layers, blocks and graphics and carries out the edits on them. The drawing
 * owns its graphics and numbers them as they are added; Remove hands ownership back. The selection
 * is a list of ids that Remove and Clear keep in step with the graphics. A block reference stores
 * only a name, so exploding and measuring look the definition up each time and place its parts
 * through InsertMap.
 */
#include "platform/cad/CadDrawing.h"

#include "platform/cad/CadDimensionGeometry.h"
#include "platform/cad/CadTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

// Block references nested deeper than this are taken for a cycle and add nothing.
constexpr int kMaxBlockDepth = 16;

// Layer and block names match without regard to case, so "Frame" and "FRAME" are one entry.
bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

template <typename T>
auto FindByName(T& list, const QString& name)
{
    return std::find_if(list.begin(), list.end(), [&](const auto& item) { return SameName(item->name, name); });
}

CadExtents PointsExtents(const std::vector<QPointF>& points)
{
    CadExtents box;
    for (const QPointF p : points)
        box.Add(p);
    return box;
}

CadExtents CircleExtents(const CadEntity& e)
{
    const QPointF c = e.Points().front();
    const QPointF r(e.Radius(), e.Radius());
    return CadExtents(c - r, c + r);
}

// An arc's box: its end points and every axis crossing the sweep passes.
CadExtents ArcExtents(const CadEntity& e)
{
    const QPointF c = e.Points().front();
    const auto at = [&](double deg) {
        const double rad = deg * M_PI / 180.0;
        return c + QPointF(e.Radius() * std::cos(rad), e.Radius() * std::sin(rad));
    };
    double start = std::fmod(e.StartAngle(), 360.0);
    if (start < 0.0)
        start += 360.0;
    // For a sweep across zero, 350 to 10 becomes 350 to 370, so the crossing at 360 is found
    // below. Equal angles become a full circle.
    double end = std::fmod(e.EndAngle(), 360.0);
    if (end <= start)
        end += 360.0;
    CadExtents box(at(start), at(end));
    for (double axis = 0.0; axis < 720.0; axis += 90.0) {
        if (axis > start && axis < end)
            box.Add(at(axis));
    }
    return box;
}

} // namespace

CadDrawing::CadDrawing()
{
    AddLayer(CadLayer{QStringLiteral("0")});
    m_variables.Set(QStringLiteral("$INSUNITS"), 4);   // millimetres
}

CadLayer* CadDrawing::Layer(const QString& name)
{
    auto it = std::find_if(m_layers.begin(), m_layers.end(), [&](const CadLayer& l) { return SameName(l.name, name); });
    return it == m_layers.end() ? nullptr : &*it;
}

const CadLayer* CadDrawing::Layer(const QString& name) const { return const_cast<CadDrawing*>(this)->Layer(name); }

// An existing layer of that name is returned as it is, and the properties in `layer` are ignored.
CadLayer& CadDrawing::AddLayer(const CadLayer& layer)
{
    if (CadLayer* existing = Layer(layer.name))
        return *existing;
    m_layers.push_back(layer);
    return m_layers.back();
}

CadBlock* CadDrawing::Block(const QString& name)
{
    auto it = FindByName(m_blocks, name);
    return it == m_blocks.end() ? nullptr : it->get();
}

const CadBlock* CadDrawing::Block(const QString& name) const { return const_cast<CadDrawing*>(this)->Block(name); }

// Redefining a block keeps the CadBlock object but replaces its contents: references by that name
// show the new graphics, and pointers to the old ones dangle.
CadBlock& CadDrawing::AddBlock(const QString& name, QPointF base, std::vector<std::unique_ptr<CadEntity>> entities)
{
    CadBlock* block = Block(name);
    if (!block) {
        m_blocks.push_back(std::make_unique<CadBlock>());
        block = m_blocks.back().get();
        block->name = name;
    }
    block->base = base;
    block->entities = std::move(entities);
    for (auto& e : block->entities)
        GiveIds(*e);
    return *block;
}

CadEntity* CadDrawing::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_entities[static_cast<size_t>(index)].get();
}

// Looks at top-level graphics only; the children of a group have ids but are not found.
CadEntity* CadDrawing::Find(int id) const
{
    auto it = std::find_if(m_entities.begin(), m_entities.end(), [id](const auto& e) { return e->Id() == id; });
    return it == m_entities.end() ? nullptr : it->get();
}

void CadDrawing::GiveIds(CadEntity& entity)
{
    entity.m_id = m_nextId++;
    for (auto& child : entity.m_children)
        GiveIds(*child);
}

// Gives fresh ids even to an entity that had one, so an id noted before Remove does not find it
// once it is added again. The entity must not be null.
CadEntity* CadDrawing::Add(std::unique_ptr<CadEntity> entity)
{
    GiveIds(*entity);
    m_entities.push_back(std::move(entity));
    return m_entities.back().get();
}

// When the layer is missing, the entity passed in is destroyed and null is returned.
CadEntity* CadDrawing::AddOnLayer(const QString& layer, std::unique_ptr<CadEntity> entity)
{
    const CadLayer* found = Layer(layer);
    if (!found)
        return nullptr;
    entity->SetLayer(found->name);
    return Add(std::move(entity));
}

std::unique_ptr<CadEntity> CadDrawing::Remove(int id)
{
    auto it = std::find_if(m_entities.begin(), m_entities.end(), [id](const auto& e) { return e->Id() == id; });
    if (it == m_entities.end())
        return nullptr;
    std::unique_ptr<CadEntity> taken = std::move(*it);
    m_entities.erase(it);
    // An id left behind would make Selection return a null pointer, which the selection edits
    // dereference.
    Unselect(id);
    return taken;
}

CadEntity* CadDrawing::Duplicate(int id)
{
    const CadEntity* original = Find(id);
    return original ? Add(original->Clone()) : nullptr;
}

// Layers, blocks and variables stay, and the ids go on counting.
void CadDrawing::Clear()
{
    m_entities.clear();
    m_selection.clear();
}

CadEntity* CadDrawing::InsertBlock(const QString& name, QPointF at, QPointF scale, double rotationRad)
{
    const CadBlock* block = Block(name);
    if (!block)
        return nullptr;
    // The angle comes in radians and is stored in degrees, which InsertMap passes to rotate.
    return Add(CadEntity::Insert(block->name, at, scale, rotationRad * 180.0 / M_PI));
}

// QTransform applies the last call first: base to origin, scale, rotate, move to the insertion
// point. With base (5, 0), scale 2, rotation 90 and insertion point (100, 50), the point (6, 0)
// goes through (1, 0), (2, 0) and (0, 2) to (100, 52).
QTransform CadDrawing::InsertMap(const CadEntity& insert, const CadBlock& block)
{
    QTransform map;
    map.translate(insert.Points().front().x(), insert.Points().front().y());
    map.rotate(insert.Rotation());
    map.scale(insert.Scale().x(), insert.Scale().y());
    map.translate(-block.base.x(), -block.base.y());
    return map;
}

// Opens one level only: a nested reference or group becomes a graphic of its own. The parts get
// new ids at the end of the list, and a block's definition stays unchanged because its graphics
// are cloned.
std::vector<CadEntity*> CadDrawing::Explode(int id)
{
    CadEntity* entity = Find(id);
    if (!entity)
        return {};
    std::vector<std::unique_ptr<CadEntity>> parts;
    if (entity->Kind() == CadEntityKind::Group) {
        parts = entity->TakeChildren();
    } else if (entity->Kind() == CadEntityKind::Insert) {
        const CadBlock* block = Block(entity->BlockName());
        if (!block)
            return {};
        const QTransform map = InsertMap(*entity, *block);
        for (const auto& e : block->entities) {
            parts.push_back(e->Clone());
            parts.back()->Transform(map);
        }
    } else {
        return {};
    }
    // This destroys `entity`, so its children or its placement must have been taken before.
    Remove(id);
    std::vector<CadEntity*> added;
    for (auto& part : parts)
        added.push_back(Add(std::move(part)));
    return added;
}

CadExtents CadDrawing::Extents(const CadEntity& entity) const { return ExtentsAtDepth(entity, 0); }

CadExtents CadDrawing::ExtentsAtDepth(const CadEntity& e, int depth) const
{
    switch (e.Kind()) {
    case CadEntityKind::Circle:
        return CircleExtents(e);
    case CadEntityKind::Arc:
        return ArcExtents(e);
    case CadEntityKind::Text:
        return CadTextMetrics::Box(e);
    case CadEntityKind::Dimension:
    case CadEntityKind::Leader: {
        CadExtents box;
        for (const auto& part : CadDimensionGeometry::Components(e))
            box.Add(ExtentsAtDepth(*part, depth));
        return box;
    }
    case CadEntityKind::Insert: {
        const CadBlock* block = Block(e.BlockName());
        CadExtents box;
        if (!block || depth >= kMaxBlockDepth)
            return box;
        const QTransform map = InsertMap(e, *block);
        for (const auto& part : block->entities) {
            // Each part is measured after placing; turning a finished box instead could give too
            // large a box for a rotated block.
            auto placed = part->Clone();
            placed->Transform(map);
            box.Add(ExtentsAtDepth(*placed, depth + 1));
        }
        return box;
    }
    case CadEntityKind::Group: {
        CadExtents box;
        for (const auto& child : e.Children())
            box.Add(ExtentsAtDepth(*child, depth));
        return box;
    }
    default:
        return PointsExtents(e.Points());
    }
}

CadExtents CadDrawing::Extents() const
{
    CadExtents box;
    for (const auto& e : m_entities)
        box.Add(Extents(*e));
    return box;
}

// Unknown ids and repeats are dropped, so a transform reaches each selected graphic once.
void CadDrawing::Select(int id)
{
    if (Find(id) && !IsSelected(id))
        m_selection.push_back(id);
}

void CadDrawing::Unselect(int id) { std::erase(m_selection, id); }

bool CadDrawing::IsSelected(int id) const
{
    return std::find(m_selection.begin(), m_selection.end(), id) != m_selection.end();
}

// Adds to the selection without clearing it; the count includes graphics that were selected
// already.
int CadDrawing::SelectWindow(const CadExtents& window)
{
    int count = 0;
    for (const auto& e : m_entities) {
        if (window.Contains(Extents(*e))) {
            Select(e->Id());
            ++count;
        }
    }
    return count;
}

std::vector<CadEntity*> CadDrawing::Selection() const
{
    std::vector<CadEntity*> out;
    for (int id : m_selection)
        out.push_back(Find(id));
    return out;
}

CadExtents CadDrawing::SelectionExtents() const
{
    CadExtents box;
    for (const CadEntity* e : Selection())
        box.Add(Extents(*e));
    return box;
}

void CadDrawing::TransformSelection(const QTransform& map)
{
    for (CadEntity* e : Selection())
        e->Transform(map);
}

void CadDrawing::MoveSelection(double dx, double dy) { TransformSelection(QTransform::fromTranslate(dx, dy)); }

void CadDrawing::MirrorSelection(bool aboutVerticalAxis)
{
    const CadExtents box = SelectionExtents();
    if (box.IsEmpty())
        return;
    // Mirroring about the box's centre keeps the box in place: for x from 10 to 30 the sum is 40,
    // so 10 goes to 30 and 30 to 10.
    const QPointF sum = box.Min() + box.Max();
    TransformSelection(aboutVerticalAxis ? QTransform(-1, 0, 0, 1, sum.x(), 0) : QTransform(1, 0, 0, -1, 0, sum.y()));
}

CadEntity* CadDrawing::CreateBlockFromSelection(const QString& name)
{
    if (m_selection.empty())
        return nullptr;
    std::vector<std::unique_ptr<CadEntity>> taken;
    // Loops over a copy because Remove takes each id out of m_selection.
    for (int id : std::vector<int>(m_selection))
        taken.push_back(Remove(id));
    // Base and insertion point are both the origin, so the graphics stay where they were. An
    // existing block of this name is redefined.
    AddBlock(name, QPointF(), std::move(taken));
    return InsertBlock(name, QPointF(), QPointF(1.0, 1.0), 0.0);
}
