#include "production/PanelModuleAdapter.h"

#include "production/ModuleFace.h"
#include "production/PanelMachiningForm.h"
#include "production/ProductionCasing.h"
#include "sections/core/CBaseSect.h"

#include <QtGlobal>

#include <cmath>

namespace {

// The side walls of the interface's numbering (0 to 5) and the panel's door kind.
constexpr int kFirstSideWall = 1;
constexpr int kSecondSideWall = 3;
constexpr short kDoor = 1;

// The hinge side of a door panel: its section's door's.
short HingeOf(const infoPannelliSezione& module, const svilPann& panel)
{
    const CBaseSect* section = PanelMachiningForm::SectionAt(module.sections, panel.posx);
    return svilPann::HingeOf(true, section ? section->Door().inc : -1);
}

} // namespace

void PanelModuleAdapter::SetSectionStart(double start)
{
    m_module.sectionStart = start;
    m_measuredFromPiece = m_pieceStart.has_value();
}

void PanelModuleAdapter::SetEndMark(int which, bool set)
{
    (which == 1 ? m_module.endMark1 : m_module.endMark2) = set;
}

void PanelModuleAdapter::AddOmegaProfile(int wall, const OmegaProfileRecord& record)
{
    if (!IsWall(wall)) {
        qWarning("A section asked for an omega profile on wall %d, which a module does not have.", wall);
        return;
    }
    infoOmega omega;
    omega.POSXOMEGA = record.POSXOMEGA;
    if (m_measuredFromPiece && !ModuleFace::IsFront(wall))
        omega.POSXOMEGA += *m_pieceStart;
    omega.POSYOMEGA = record.POSYOMEGA;
    omega.Coord3 = record.Coord3;
    omega.LUNGHEZZA = record.LUNGHEZZA;
    omega.ORIZZONTALE = record.ORIZZONTALE;
    omega.SOLODIVISIONE = record.SOLODIVISIONE;
    omega.ESCLUDI = record.ESCLUDI;
    omega.TIPOPROFILO = record.TIPOPROFILO;
    ::AddOmegaProfile(m_module.walls[static_cast<size_t>(wall)], omega);
}

void PanelModuleAdapter::AddDimension(const CadDimensionRecord& d)
{
    infoOggettiCad entity;
    entity.Tipo = kDimensionEntity;
    entity.Num1 = static_cast<short>(d.wall);
    entity.Num2 = d.objectNo;
    entity.Num4 = static_cast<short>(d.sectionNo);
    entity.Coord1 = d.X;
    entity.Coord2 = d.X;
    entity.Coord3 = d.y1;
    entity.Coord4 = d.y2;
    entity.Valore1 = d.value1;
    entity.Valore2 = d.value2;
    if (!d.layer.isEmpty())
        entity.Testo = d.layer;
    m_module.cadObjects.push_back(entity);
}

void PanelModuleAdapter::AddCadEntity(const infoOggettiCad& entity)
{
    if (!IsWall(entity.Num1)) {
        qWarning("A section drew an entity on wall %d, which a module does not have: it is left out.", entity.Num1);
        return;
    }
    m_module.cadObjects.push_back(entity);
}

// The fin block keeps its wall in the first code, its section in the second, its drawing object
// in the reference and its turn in the rotation field.
void PanelModuleAdapter::AddFinBlock(int wall, double x, double y, double rotation, int sectionNo, int objectNo)
{
    if (!IsWall(wall)) {
        qWarning("A section placed a fin on wall %d, which a module does not have: it is left out.", wall);
        return;
    }
    infoDwg fin;
    fin.Blocco = kFinBlock;
    fin.Num1 = static_cast<short>(wall);
    fin.Num2 = static_cast<short>(sectionNo);
    fin.Num11 = objectNo;
    fin.Pos1 = x;
    fin.Pos2 = y;
    fin.Valore7 = rotation;
    m_module.drawRecords.push_back(fin);
}

// A section's block keeps its wall in the first code, its section in the second and its turn in
// the rotation field, as a fin does; its row code in the third code, whether it stands in place
// in the seventh number and the rotary roll's mark in the first flag; its placement in the
// fields the drawing's library blocks keep it in (anchors in the third and fourth values,
// references in the sixth and tenth numbers, the alignments in the fourth code and the eighth
// number, the mirror in the second flag, the layer in the third text, the target size in the
// eighth and ninth values, the repeat step in the ninth number); a record's defaults are the
// point's placement. Its graphic group is the fifth code.
void PanelModuleAdapter::AddSectionBlock(const SectionBlockRecord& block)
{
    if (!IsWall(block.wall)) {
        qWarning("A section placed block %s on wall %d, which a module does not have: it is left out.",
                 qPrintable(block.name), block.wall);
        return;
    }
    infoDwg record;
    record.Blocco = block.name;
    record.Num1 = static_cast<short>(block.wall);
    record.Num2 = static_cast<short>(block.sectionNo);
    record.Num3 = static_cast<short>(block.rowCode);
    record.Pos1 = block.x;
    record.Pos2 = block.y;
    record.Valore7 = block.rotation;
    record.Num7 = block.inPlace ? 1 : 0;
    record.Flag1 = block.rotaryRoll;
    // the placement: anchors, references, alignments, mirror, layer, target size and repeat
    const SectionBlockPlacement& p = block.placement;
    record.Valore3 = p.anchorX;
    record.Valore4 = p.anchorY;
    record.Num6 = p.referenceX;
    record.Num10 = p.referenceY;
    record.Num4 = static_cast<short>(p.alignX);
    record.Num8 = p.alignY;
    record.Flag2 = p.mirror;
    record.Testo3 = p.layer;
    record.Valore8 = p.targetWidth;
    record.Valore9 = p.targetHeight;
    record.Num9 = p.repeatStep;
    record.Num5 = static_cast<short>(block.group);
    m_module.drawRecords.push_back(record);
}

SectionBlockRecord PanelModuleAdapter::SectionBlockOf(const infoDwg& record)
{
    SectionBlockRecord block{record.Blocco, record.Num1, record.Pos1, record.Pos2, record.Valore7, record.Num2};
    block.rowCode = record.Num3;
    block.inPlace = record.Num7 != 0;
    block.rotaryRoll = record.Flag1;
    SectionBlockPlacement& p = block.placement;
    p.anchorX = record.Valore3;
    p.anchorY = record.Valore4;
    p.referenceX = record.Num6;
    p.referenceY = record.Num10;
    p.alignX = record.Num4 < 0 ? SectionBlockPlacement::kLeftEdge : record.Num4;   // a record's -1: the point
    p.alignY = record.Num8;
    p.mirror = record.Flag2;
    p.layer = record.Testo3;
    p.targetWidth = record.Valore8;
    p.targetHeight = record.Valore9;
    p.repeatStep = record.Num9 < 0 ? 0 : record.Num9;
    block.group = record.Num5;
    return block;
}

const svilPann* PanelModuleAdapter::Panel(int wall, int index) const
{
    if (!IsWall(wall) || index < 0 || index >= GetPanelCount(wall)) {
        qWarning("A section asked for panel %d of wall %d, which its module does not have.", index, wall);
        return nullptr;
    }
    return &m_module.walls[static_cast<size_t>(wall)].Sviluppi[static_cast<size_t>(index)];
}

int PanelModuleAdapter::GetPanelCount(int wall) const
{
    return IsWall(wall) ? static_cast<int>(m_module.walls[static_cast<size_t>(wall)].Sviluppi.size()) : 0;
}

double PanelModuleAdapter::GetPanelStart(int wall, int index) const
{
    const svilPann* panel = Panel(wall, index);
    return panel ? panel->posx : 0.0;
}

double PanelModuleAdapter::GetPanelOpening(int wall, int index, bool along) const
{
    const svilPann* panel = Panel(wall, index);
    return panel ? (along ? panel->x : panel->y) + 2.0 * ProductionCasing::kPanelEdgeGap : 0.0;
}

int PanelModuleAdapter::GetPanelMark(int wall, int index) const
{
    const svilPann* panel = Panel(wall, index);
    return panel ? panel->mark : 0;
}

void PanelModuleAdapter::SetPanelMark(int wall, int index, int mark)
{
    if (!Panel(wall, index))
        return;
    svilPann& panel = m_module.walls[static_cast<size_t>(wall)].Sviluppi[static_cast<size_t>(index)];
    panel.mark = static_cast<short>(mark);
    // A door mark on a side wall makes the panel its section's door: the panel list, the
    // drawing's door profiles and the 3D model read the door kind.
    const bool sideWall = wall == kFirstSideWall || wall == kSecondSideWall;
    if (sideWall && (mark == CBaseSect::kDoorPanelMark || mark == CBaseSect::kOwnDoorPanelMark)) {
        panel.bDoor = kDoor;
        panel.hinge = HingeOf(m_module, panel);
    }
}

void PanelModuleAdapter::AddOpeningCutOut(int wall, int index, double x, double y, double width, double height,
                                          int sectionNo)
{
    constexpr int kRectangular = 2;
    if (!Panel(wall, index))
        return;
    lavPann cut;
    cut.tipo = kRectangular;
    cut.x = x;
    cut.y = y;
    cut.sx = static_cast<int>(std::lround(width));
    cut.sy = static_cast<int>(std::lround(height));
    cut.section = static_cast<short>(sectionNo);
    cut.wall = static_cast<short>(wall);
    m_module.walls[static_cast<size_t>(wall)].Sviluppi[static_cast<size_t>(index)].machining.push_back(cut);
}

bool PanelModuleAdapter::IsOpeningFlag(int which) const
{
    return which == 1 ? m_module.recoveryWall.openingFlags[0] : m_module.recoveryWall.openingFlags[1];
}

void PanelModuleAdapter::SetOpeningFlag(int which, bool set)
{
    (which == 1 ? m_module.recoveryWall.openingFlags[0] : m_module.recoveryWall.openingFlags[1]) = set;
}

void PanelModuleAdapter::SetDamperDivisionFlag(int damper, bool set)
{
    (damper == 0 ? m_module.recoveryWall.damperDivisions[0] : m_module.recoveryWall.damperDivisions[1]) = set;
}

void PanelModuleAdapter::AddMissingPriceCode(const QString& code)
{
    if (!m_module.missingPriceCodes.contains(code))
        m_module.missingPriceCodes << code;
}
