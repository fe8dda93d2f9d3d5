#pragma once
// A 2D drawing: its layers, block definitions and graphics in drawing order, the selection
// and the drawing variables (units, dimension style). It answers what drawing code asks of a
// CAD program: look-ups that fail on a missing name, extents (texts measured with real font
// metrics, block references through their definitions, dimensions and leaders from geometry
// plus text), selection by window, move, scale, mirror, duplicate, delete and explode, and
// making a block of the selection. Graphics get an id, unique in the drawing, when they are
// added. Not thread-safe: one thread at a time.
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadEntity.h"
#include "platform/cad/CadExtents.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadProperties.h"

#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class CadDrawing
{
public:
    CadDrawing();

    // Layers; names compared without regard to case. Layer() is null for a missing name.
    const std::vector<CadLayer>& Layers() const { return m_layers; }
    CadLayer* Layer(const QString& name);
    const CadLayer* Layer(const QString& name) const;
    CadLayer& AddLayer(const CadLayer& layer);   // the existing layer when the name is taken

    // Block definitions. Block() is null for a missing name; AddBlock replaces a definition of
    // the same name. The block's graphics come from a group graphic, whose children it takes.
    const std::vector<std::unique_ptr<CadBlock>>& Blocks() const { return m_blocks; }
    int BlockCount() const { return static_cast<int>(m_blocks.size()); }
    CadBlock* Block(const QString& name);
    const CadBlock* Block(const QString& name) const;
    CadBlock& AddBlock(const QString& name, QPointF base, std::vector<std::unique_ptr<CadEntity>> entities);

    // Graphics in drawing order.
    int Count() const { return static_cast<int>(m_entities.size()); }
    CadEntity* Item(int index) const;   // null outside 0..Count()-1
    CadEntity* Find(int id) const;      // a graphic of the list (not a child of a group)
    const std::vector<std::unique_ptr<CadEntity>>& Entities() const { return m_entities; }
    CadEntity* Add(std::unique_ptr<CadEntity> entity);
    // Adds the graphic on `layer`; null (the graphic dropped) when the drawing has no such layer.
    CadEntity* AddOnLayer(const QString& layer, std::unique_ptr<CadEntity> entity);
    std::unique_ptr<CadEntity> Remove(int id);   // null when no graphic has the id
    bool Delete(int id) { return Remove(id) != nullptr; }
    CadEntity* Duplicate(int id);                // the copy, added at the end; null for a bad id
    void Clear();
    // A reference to block `name` at `at`, scaled and turned (radians); null when the drawing
    // has no such block.
    CadEntity* InsertBlock(const QString& name, QPointF at, QPointF scale, double rotationRad);
    // Replaces a block reference (or a group) by its components, each once, at the end of the
    // list; returns them (empty for another kind or a bad id).
    std::vector<CadEntity*> Explode(int id);

    // Extents, through block definitions for references; an unknown block adds nothing.
    CadExtents Extents(const CadEntity& entity) const;
    CadExtents Extents() const;
    // The map from a block's coordinates to the drawing's for a reference.
    static QTransform InsertMap(const CadEntity& insert, const CadBlock& block);

    // Selection.
    void Select(int id);
    void Unselect(int id);
    bool IsSelected(int id) const;
    void ClearSelection() { m_selection.clear(); }
    int SelectWindow(const CadExtents& window);   // selects the graphics lying wholly inside
    std::vector<CadEntity*> Selection() const;
    CadExtents SelectionExtents() const;
    void TransformSelection(const QTransform& map);
    void MoveSelection(double dx, double dy);
    // Mirrors the selection about the middle of its box: x' = xMin + xMax - x (about a
    // vertical axis) or y' = yMin + yMax - y.
    void MirrorSelection(bool aboutVerticalAxis);
    // Turns the selection into block `name` and a reference to it at the origin that takes
    // the selected graphics' place; null when nothing is selected.
    CadEntity* CreateBlockFromSelection(const QString& name);

    // Drawing variables: "$INSUNITS", "$DIMTXT", ... written to the DXF header.
    CadProperties& Variables() { return m_variables; }
    const CadProperties& Variables() const { return m_variables; }

private:
    void GiveIds(CadEntity& entity);
    CadExtents ExtentsAtDepth(const CadEntity& entity, int depth) const;

    std::vector<CadLayer> m_layers;
    std::vector<std::unique_ptr<CadBlock>> m_blocks;
    std::vector<std::unique_ptr<CadEntity>> m_entities;
    std::vector<int> m_selection;   // ids, in the order selected
    CadProperties m_variables;
    int m_nextId = 1;
};
