#pragma once
// Fills the title area of a production sheet: the sheet frame's own value codes get the unit's
// values, and the information blocks (one per section and accessory, then the construction
// characteristics, as the caller lists them) are laid in columns inside the frame: the first
// column 3500 left of the frame's right edge, each block hanging from the lower edge of the
// one above, from 100 below the frame's top; a block that would end 20 or less above the
// frame's lower edge opens a new column at the current column's left edge plus its own width
// plus 50. Every block is broken up into the group graphic with its codes filled.
// The blocks of a unit (UnitBlocks): each section's block, named after its layout file, and
// the symbols of its accessories set away from their default, then the same for the parts it
// holds (a mixing box's further dampers, a recovery's dampers), and last the construction
// characteristics with the unit's values.
// Borrows the drawing and the placer; UI thread only.
#include "platform/cad/CadBlockTexts.h"
#include "platform/cad/CadDrawing.h"
#include "production/CatalogueBlockPlacer.h"

#include <QString>

#include <functional>
#include <vector>

class CBaseSect;
class COffer;

struct TitleAreaBlock
{
    QString name;
    CadBlockTextValues values;   // a section's values, or the unit's
};

class TitleAreaLayout
{
public:
    static constexpr double kFirstColumn = 3400.0 + 100.0;   // left of the frame's right edge
    static constexpr double kTopMargin = 100.0;
    static constexpr double kBottomMargin = 20.0;
    static constexpr double kColumnGap = 50.0;
    static constexpr const char* kConstructionBlock = "CarattCostruttive";

    using BlockValuesOf = std::function<CadBlockTextValues(const CBaseSect* section)>;   // null: the unit's
    using InCatalogue = std::function<bool(const QString& name)>;

    // The section's block: its layout file's name up to the first "."; empty for a section
    // without one.
    static QString SectionBlockName(const CBaseSect& section);
    // The unit's table blocks in layout order. A section gets its block and its accessory
    // symbols ("ACC<id>", only those the catalogue holds) when it is a part held by another
    // section, or when it has a block name and is longer than 0 or is a one-damper mixing box
    // or a cell filter.
    static std::vector<TitleAreaBlock> UnitBlocks(const COffer& unit, const InCatalogue& inCatalogue,
                                                  const BlockValuesOf& values);

    // `tableScale` above 0 scales every table block (0: none).
    TitleAreaLayout(CadDrawing& drawing, CatalogueBlockPlacer& placer, double tableScale);

    // `frameId` is the placed sheet frame, `groupId` the group that receives every component.
    void Fill(int groupId, int frameId, const CadBlockTextValues& unitValues, const std::vector<TitleAreaBlock>& blocks);
    // Places one block at the cursor (x, y), moving the cursor on; a block that cannot be
    // placed leaves the cursor where it was.
    void AddTableBlock(int groupId, const TitleAreaBlock& block, double& x, double& y, double yTop, double yBottom);

private:
    CadEntity* PlaceScaled(const QString& name, double x, double y);

    CadDrawing& m_drawing;
    CatalogueBlockPlacer& m_placer;
    double m_tableScale;
};
