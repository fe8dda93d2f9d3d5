#pragma once
// The graphic groups of one module's drawing: the graphics the records and entities of one
// group number put in the drawing become one block, "Gruppo<n>", referenced where they stood, so
// that the group is picked, moved and mirrored as one. The groups are made in the order of their
// numbers; each takes the next name the drawing has not used yet, so that the groups of every
// module keep their own definitions, and each graphic belongs to one group only. The reference
// carries "Info" "Gruppo<n>", the section its graphics share ("IDSECTION") and the layer of its
// first graphic. Borrows the drawing; UI thread only.
#include <QString>

#include <map>
#include <vector>

class CadDrawing;
class CadEntity;

class GraphicGroups
{
public:
    static constexpr const char* kNamePrefix = "Gruppo";

    explicit GraphicGroups(CadDrawing& drawing) : m_drawing(drawing) {}

    // `graphic` (may be null) drawn for group `group` (below 0: none).
    void Add(int group, const CadEntity* graphic);
    // Makes the blocks of the groups gathered so far; returns their references in group order.
    std::vector<CadEntity*> MakeBlocks();

private:
    QString NextName() const;

    CadDrawing& m_drawing;
    std::map<int, std::vector<int>> m_groups;   // group number to its graphics' ids, in drawing order
};
