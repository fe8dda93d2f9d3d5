#include "production/ModuleFaceDrawer.h"

#include "production/GraphicGroups.h"
#include "production/PanelModuleAdapter.h"
#include "production/PanelPlaceEdit.h"
#include "production/ProductionDrawingBuilder.h"
#include "production/ReinforcementEdit.h"
#include "production/SectionMirroring.h"
#include "sections/core/CBaseSect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr const char* kProfileLayer = "profili";
constexpr const char* kPanelLayer = "PANNELLIP";
constexpr const char* kOmegaProfileLayer = "PROFILIOMEGA";
constexpr const char* kOmegaLayer = "OMEGA";
constexpr const char* kStructureLayer = "Struttura";
constexpr const char* kBaseFrameLayer = "BASAMENTO";
constexpr const char* kPanelDimensionLayer = "QUOTEPANNELLI";
constexpr int kPenByLayer = -3;
// The alignments of an omega block (CatalogueBlockPlacer::InsertOmegaBlock): its lower or its
// upper edge on the requested y, its left edge on the requested x.
constexpr int kOmegaLowerEdgeOnY = 1;
constexpr int kOmegaUpperEdgeOnY = 4;
constexpr double kJointProfile = 36.0;
constexpr double kJointShift = 14.0;
constexpr double kSerie4Joint = 40.0;
constexpr double kInnerOffsetSerie34 = 12.9;
constexpr int kShortFrameModel = 350;  // models up to this one have folded base-frame ends
constexpr double kFoldedEnd = 50.0;     // mm: the folded end's length
constexpr double kFoldedLip = 13.0;     // mm: its lips
constexpr double kRowTolerance = 0.5;   // mm: panels and profiles this close to the edge touch it

double InnerOffset(const ProductionCasing& casing) { return casing.serie >= 3 ? kInnerOffsetSerie34 : 0.0; }

// The clearance of the frame: the series', 20 beside a profile of 50 or a joint profile.
double FrameClearance(const ProductionCasing& casing, double p1)
{
    return p1 == 50.0 || p1 == kJointProfile ? 20.0 : casing.clearance;
}

QString Corner(double value) { return QStringLiteral("ANG%1").arg(std::lround(value)); }

// The base frame's cross-section values by its height: lifting-hole and fixing-hole offsets.
struct BaseFrameSection
{
    double a, b, e1, hy, e2, s;
};

std::optional<BaseFrameSection> SectionOf(double height, double o)
{
    if (height == 80.0)
        return BaseFrameSection{120, 60, o + 65, 40, o + 105, 20};
    if (height == 100.0)
        return BaseFrameSection{140, 70, o + 75, 50, o + 115, 30};
    if (height == 120.0)
        return BaseFrameSection{160, 90, o + 107, 60, o + 147, 30};
    return std::nullopt;
}

// The stretch of the edge (from, to) that a panel or a profile covers, in the wall's own axis.
struct Stretch
{
    double from;
    double to;
};

// The parts of stretch `s` of panel `p` along the edge (its x when `alongX`, else its y) that no
// rectangular cut-out of the panel covers.
std::vector<Stretch> OutsideCutOuts(const Stretch& s, const svilPann& p, bool alongX)
{
    constexpr int kRectangularCut = 2;
    std::vector<Stretch> pieces{s};
    for (const lavPann& cut : p.machining) {
        if (cut.tipo != kRectangularCut || cut.sx <= 0 || cut.sy <= 0)
            continue;
        const double from = s.from + (alongX ? cut.x : cut.y);
        const double to = from + (alongX ? cut.sx : cut.sy);
        std::vector<Stretch> kept;
        for (const Stretch& piece : pieces) {
            if (from > piece.from)
                kept.push_back({piece.from, std::min(from, piece.to)});
            if (to < piece.to)
                kept.push_back({std::max(to, piece.from), piece.to});
        }
        pieces.clear();
        for (const Stretch& piece : kept)
            if (piece.to - piece.from > 0.0)
                pieces.push_back(piece);
    }
    return pieces;
}

// A point of the module's face on the sheet: turned about the frame's axis when the module is
// drawn the other way.
QPointF OnRow(const FaceFrame& f, QPointF p)
{
    return f.mirrorAxis ? QPointF(SectionMirroring::MirroredX(p.x(), *f.mirrorAxis), p.y()) : p;
}

// The box of two corners, smallest corner first.
std::pair<QPointF, QPointF> Box(QPointF a, QPointF b)
{
    return {{std::min(a.x(), b.x()), std::min(a.y(), b.y())}, {std::max(a.x(), b.x()), std::max(a.y(), b.y())}};
}

} // namespace

ModuleFaceDrawer::ModuleFaceDrawer(CadDrawing& drawing, ProductionDrawingBuilder& builder, CatalogueBlockPlacer& placer,
                                   const ProductionCasing& casing, ModuleFaceUnit unit, Report report)
    : m_drawing(drawing), m_builder(builder), m_placer(placer), m_casing(casing), m_unit(unit),
      m_report(std::move(report)),
      m_parametricPanels(drawing, placer,
                         {casing.serie, unit.panelThicknessCode, casing.doublePanel, unit.stacked, unit.innerHeight,
                          unit.innerWidth, casing.clearance, casing.corner, unit.length}),
      m_blocks(drawing, placer, m_report)
{
}

QString ModuleFaceDrawer::OmegaBlockName(int serie, int thicknessCode)
{
    static constexpr int kProfile[] = {40, 50, 40, 60};
    static constexpr int kThickness[] = {35, 50, 25, 60};
    const int profile = serie >= 1 && serie <= 4 ? kProfile[serie - 1] : 0;
    const int thickness = thicknessCode >= 1 && thicknessCode <= 4 ? kThickness[thicknessCode - 1] : 30;
    return QStringLiteral("OM%1%2").arg(profile).arg(thickness);
}

double ModuleFaceDrawer::CornerOffset(const ProductionCasing& casing, int face, double p1)
{
    if (ModuleFace::IsPlan(face))
        return p1 > 0.0 ? p1 : casing.profileWidth;
    return casing.ProfileOffset(ProductionCasing::kUnitProfile, face, true);
}

std::pair<QString, QString> ModuleFaceDrawer::CornerBlockNames(const ProductionCasing& casing, int face, double p1,
                                                              double p2)
{
    const double w = ModuleFace::IsPlan(face) && p1 > 0.0 ? p1 : casing.profileWidth;
    const double h = CornerOffset(casing, face, p1);
    QString start;
    QString end;
    if (ModuleFace::IsPlan(face)) {
        start = p1 == kJointProfile ? QStringLiteral("ANGS%1").arg(std::lround(p1)) : Corner(w);
        end = p2 == kJointProfile ? QStringLiteral("ANGS%1").arg(std::lround(p2)) : Corner(p2 == 50.0 ? p2 : w);
    } else {
        const bool side = ModuleFace::IsSide(face);
        start = Corner(p1 == kJointProfile && side ? p1 : h);
        end = Corner(p2 == kJointProfile && side ? p2 : h);
    }
    if (casing.serie == 4) {
        const bool grooved = !ModuleFace::IsFront(face);
        const auto serie4 = [grooved](double p, QString& name) {
            if (p == 60.0)
                name = Corner(60.0);
            else if (p == kSerie4Joint && grooved)
                name = Corner(kSerie4Joint) + QLatin1Char('G');
        };
        serie4(p1, start);
        serie4(p2, end);
    }
    start.replace(QLatin1String("63"), QLatin1String("60"));
    end.replace(QLatin1String("63"), QLatin1String("60"));
    return {start, end};
}

double ModuleFaceDrawer::Top(const FaceFrame& f, int face) const
{
    const double k = FrameClearance(m_casing, f.p1);
    return f.y + 2.0 * (k + CornerOffset(m_casing, face, f.p1)) + f.span;
}

CadEntity* ModuleFaceDrawer::AddOnLayer(const char* layer, std::unique_ptr<CadEntity> entity)
{
    CadEntity* added = m_drawing.AddOnLayer(QString::fromLatin1(layer), std::move(entity));
    if (!added && m_report)
        m_report(QStringLiteral("Layer %1 non trovato").arg(QString::fromLatin1(layer)));
    return added;
}

// A library block with the lower-left corner of its turned extents on `at`, on `layer` when
// given (else the catalogue's layer).
CadEntity* ModuleFaceDrawer::InsertBlock(const QString& name, QPointF at, double rotation, const char* layer)
{
    CadEntity* block = m_placer.InsertCatalogueBlock({name, at.x(), at.y(), {1.0, 1.0}, rotation});
    if (block && layer) {
        if (m_drawing.Layer(QString::fromLatin1(layer)))
            block->SetLayer(QString::fromLatin1(layer));
        else if (m_report)
            m_report(QStringLiteral("Layer %1 non trovato").arg(QString::fromLatin1(layer)));
    }
    return block;
}

void ModuleFaceDrawer::DrawViewedFace(const infoPannelliSezione& module, int moduleIndex, int face,
                                      const FaceFrame& frame)
{
    DrawCorners(face, frame);
    DrawProfiles(face, frame);
    const QPointF origin(frame.x0 + frame.p1, frame.y + CornerOffset(m_casing, face, frame.p1));
    const infoPareteSezione& wall = module.Wall(ModuleFace::WallOf(face));
    DrawPanels(wall, moduleIndex, origin, frame);
    if (ModuleFace::IsFront(face) && !module.IsWallShown(wall.NumParete))
        DrawEmptyEndWall(wall.NumParete, moduleIndex, face, origin, frame);
    DrawOmegas(wall, moduleIndex, origin, frame);
    DrawFins(module, face, origin);
}

// An end wall built without panels: its opening dashed, tagged with the place of the whole
// wall (PanelPlaceEdit::kInletEndWall or kOutletEndWall), so that panels can be given to it.
void ModuleFaceDrawer::DrawEmptyEndWall(int wall, int moduleIndex, int face, QPointF origin, const FaceFrame& frame)
{
    CadEntity* opening = AddOnLayer(kPanelLayer, CadEntity::Rectangle(origin, origin + QPointF(frame.length, frame.span)));
    if (!opening)
        return;
    CadProperties& tags = opening->Properties();
    tags.Set(QString::fromLatin1(PanelPlaceEdit::kModuleTag), moduleIndex);
    tags.Set(QString::fromLatin1(PanelPlaceEdit::kWallTag), wall);
    tags.Set(QString::fromLatin1(PanelPlaceEdit::kPanelTag),
             face == ModuleFace::kInletFront ? PanelPlaceEdit::kInletEndWall : PanelPlaceEdit::kOutletEndWall);
    tags.Set(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
}

// The four corner pieces: the start corner below as drawn, the end corner below mirrored left
// to right, the end corner above turned half a turn, the start corner above mirrored top to
// bottom.
void ModuleFaceDrawer::DrawCorners(int face, const FaceFrame& f)
{
    const auto [start, end] = CornerBlockNames(m_casing, face, f.p1, f.p2);
    const double h = CornerOffset(m_casing, face, f.p1);
    const double x1 = f.x0 + f.p1 + f.length;
    const double top = Top(f, face);
    const auto mirrored = [this](CadEntity* block, bool aboutVerticalAxis) {
        if (!block)
            return;
        m_drawing.ClearSelection();
        m_drawing.Select(block->Id());
        m_drawing.MirrorSelection(aboutVerticalAxis);
        m_drawing.ClearSelection();
    };
    const double turned = std::numbers::pi;
    InsertBlock(start, {f.x0, f.y}, 0.0, kStructureLayer);
    mirrored(InsertBlock(end, {x1 + f.p2 - h, f.y}, 0.0, kStructureLayer), true);
    InsertBlock(end, {x1 + f.p2 - h, top - h}, turned, kStructureLayer);
    mirrored(InsertBlock(start, {f.x0, top - h}, 0.0, kStructureLayer), false);
}

// The frame profiles as lines: inner and outer lines of the start and end profiles, of the
// bottom and of the top (series 2 has a third line at both in the faces 0 to 3).
void ModuleFaceDrawer::DrawProfiles(int face, const FaceFrame& f)
{
    if (m_unit.parametricPanels && !ModuleFace::IsFront(face))
        return;   // the parametric panels carry the frame
    const double k = FrameClearance(m_casing, f.p1);
    const double h = CornerOffset(m_casing, face, f.p1);
    const double z = InnerOffset(m_casing);
    const double w = ModuleFace::IsPlan(face) && f.p1 > 0.0 ? f.p1 : m_casing.profileWidth;
    const double x0 = f.x0;
    const double x1 = f.x0 + f.length;
    const double p1 = f.p1;
    const double p2 = f.p2;
    const double j = f.y + h + k;
    const double s = f.span;
    const double u = p2 == kJointProfile ? kJointShift : 0.0;
    const double v = p1 == kJointProfile ? kJointShift : 0.0;
    const double top = Top(f, face);
    std::vector<std::pair<QPointF, QPointF>> lines = {
        {{x1 + p1 + z, j}, {x1 + p1 + z, j + s}},
        {{x1 + p1 + p2, j - k}, {x1 + p1 + p2, j + s + k}},
        {{x0 + p1 - z, j}, {x0 + p1 - z, j + s}},
        {{x0, j - k}, {x0, j + s + k}},
        {{x0 + w - v, f.y}, {x1 + w + u, f.y}},
        {{x0 + w + k - v, f.y + h - z}, {x1 + w - k + u, f.y + h - z}},
        {{x0 + w - v, top}, {x1 + w + u, top}},
        {{x0 + w + k - v, top - h + z}, {x1 + w - k + u, top - h + z}},
    };
    if (m_casing.serie == 2 && !ModuleFace::IsPlan(face)) {
        lines.push_back({{x0 + w - v, j}, {x1 + w + u, j}});
        lines.push_back({{x0 + w - v, f.y + h + s + k}, {x1 + w + u, f.y + h + s + k}});
    }
    for (const auto& [a, b] : lines)
        AddOnLayer(kProfileLayer, CadEntity::Line(a, b));
}

// Each panel of the wall as its outline, inside its opening (the edge gap all round), tagged
// with its place; an opening without a panel (or whose panel the user removed) dashed.
void ModuleFaceDrawer::DrawPanels(const infoPareteSezione& wall, int moduleIndex, QPointF origin,
                                  const FaceFrame& frame)
{
    const double gap = ProductionCasing::kPanelEdgeGap;
    for (size_t i = 0; i < wall.Sviluppi.size(); ++i) {
        const svilPann& panel = wall.Sviluppi[i];
        const QPointF a = origin + QPointF(panel.posx + gap, panel.posy + gap);
        const auto [from, to] = Box(OnRow(frame, a), OnRow(frame, a + QPointF(panel.x, panel.y)));
        CadEntity* outline = AddOnLayer(kPanelLayer, CadEntity::Rectangle(from, to));
        if (!outline)
            continue;
        CadProperties& tags = outline->Properties();
        tags.Set(QString::fromLatin1(PanelPlaceEdit::kModuleTag), moduleIndex);
        tags.Set(QString::fromLatin1(PanelPlaceEdit::kWallTag), wall.NumParete);
        tags.Set(QString::fromLatin1(PanelPlaceEdit::kPanelTag), static_cast<int>(i));
        if (panel.bEmpty)
            tags.Set(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
    }
}

// The omega profiles of the wall: a double line of the omega width, or a single line for a
// division without a profile; profiles the panelisation ignores are not drawn.
void ModuleFaceDrawer::DrawOmegas(const infoPareteSezione& wall, int moduleIndex, QPointF origin,
                                  const FaceFrame& frame)
{
    const double width = m_casing.corner;
    const QString layer = QString::fromLatin1(kOmegaProfileLayer);
    for (size_t i = 0; i < wall.Omega.size(); ++i) {
        const infoOmega& r = wall.Omega[i];
        if (r.ESCLUDI)
            continue;
        const double centre = r.SOLODIVISIONE ? 0.0 : width / 2.0;
        const QPointF start = r.ORIZZONTALE ? origin + QPointF(r.POSXOMEGA, r.POSYOMEGA + centre)
                                            : origin + QPointF(r.POSXOMEGA + centre, r.POSYOMEGA);
        const auto [a, b] = Box(OnRow(frame, start),
                                OnRow(frame, start + (r.ORIZZONTALE ? QPointF(r.LUNGHEZZA, 0.0) : QPointF(0.0, r.LUNGHEZZA))));
        CadEntity* drawn = r.SOLODIVISIONE ? AddOnLayer(kOmegaProfileLayer, CadEntity::Line(a, b))
                                           : m_builder.AddDoubleLine(a.x(), a.y(), b.x(), b.y(), width, layer);
        if (!drawn)
            continue;
        if (r.SOLODIVISIONE)
            ProductionDrawingBuilder::SetGraphicPenColor(drawn, kPenByLayer);
        // the control panel's omega grid finds the profile by these
        CadProperties& tags = drawn->Properties();
        tags.Set(QString::fromLatin1(PanelPlaceEdit::kModuleTag), moduleIndex);
        tags.Set(QString::fromLatin1(PanelPlaceEdit::kWallTag), wall.NumParete);
        tags.Set(QString::fromLatin1(PanelPlaceEdit::kOmegaTag), static_cast<int>(i));
    }
}

// The fins the coil sections put on this wall, as the fin block at their place and turn, tagged
// with their section so that they turn with it.
void ModuleFaceDrawer::DrawFins(const infoPannelliSezione& module, int face, QPointF origin)
{
    for (const infoDwg& record : module.drawRecords) {
        if (record.Blocco != PanelModuleAdapter::kFinBlock || record.Num1 != face)
            continue;
        const QPointF at = origin + QPointF(record.Pos1, record.Pos2);
        if (CadEntity* fin = InsertBlock(record.Blocco, at, record.Valore7, nullptr))
            fin->Properties().Set(QStringLiteral("IDSECTION"), static_cast<int>(record.Num2));
    }
}

std::map<int, DrawnExtent> ModuleFaceDrawer::DrawSectionBlocks(const infoPannelliSezione& module, int face, QPointF origin,
                                                              GraphicGroups& groups)
{
    std::map<int, DrawnExtent> covered;                       // each section's blocks, as placed
    std::map<int, std::vector<QRectF>> elements;              // each section's blocks in place, in order
    std::vector<std::optional<QRectF>> placed(module.drawRecords.size());   // every record's, by its index
    const QSizeF room(module.length, ModuleFace::IsPlan(face) ? module.width : module.height);
    for (size_t i = 0; i < module.drawRecords.size(); ++i) {
        const infoDwg& record = module.drawRecords[i];
        if (record.Blocco == PanelModuleAdapter::kFinBlock || record.Num1 != face)
            continue;
        SectionBlockRecord block = PanelModuleAdapter::SectionBlockOf(record);
        const QRectF* reference = ReferenceOf(block, i, placed, elements[block.sectionNo]);
        QRectF at;
        CadEntity* inserted = m_blocks.Insert(block, origin, room, reference, at);
        if (!inserted)
            continue;
        inserted->Properties().Set(QStringLiteral("IDSECTION"), block.sectionNo);
        groups.Add(block.group, inserted);
        placed[i] = at;
        if (block.inPlace)
            elements[block.sectionNo].push_back(at);
        const DrawnExtent box{at.left(), at.bottom(), at.right(), at.top()};
        const auto [it, added] = covered.try_emplace(block.sectionNo, box);
        if (!added)
            it->second.Merge(box);
    }
    return covered;
}

// The place a block stands against: the record its reference names (so many places before it in
// the module's list), or the section's element a block in front of it names (its right edge
// on the element's front, at its own height). Null for a block placed on the module alone, and
// (reported) for a reference that names no block placed before it.
const QRectF* ModuleFaceDrawer::ReferenceOf(SectionBlockRecord& block, size_t index,
                                            const std::vector<std::optional<QRectF>>& placed,
                                            const std::vector<QRectF>& elements) const
{
    SectionBlockPlacement& p = block.placement;
    if (block.FrontOf() >= 0) {
        p = SectionBlockPlacement{};
        p.alignX = SectionBlockPlacement::kRightEdge;
        p.referenceX = 1;
        block.x = 0.0;
        const auto element = static_cast<size_t>(block.FrontOf());
        if (element < elements.size())
            return &elements[element];
        if (m_report)
            m_report(QStringLiteral("Blocco %1: la sezione %2 non ha l'elemento %3 davanti al quale va posto")
                         .arg(block.name)
                         .arg(block.sectionNo)
                         .arg(element + 1));
        return nullptr;
    }
    const int back = std::max(std::abs(p.referenceX), std::abs(p.referenceY));
    p.referenceX = std::abs(p.referenceX);
    p.referenceY = std::abs(p.referenceY);
    if (back == 0)
        return nullptr;
    const size_t at = static_cast<size_t>(back) <= index ? index - static_cast<size_t>(back) : placed.size();
    if (at < placed.size() && placed[at])
        return &*placed[at];
    if (m_report)
        m_report(QStringLiteral("Blocco %1: il blocco %2 posti prima, al quale va posto, non c'è").arg(block.name).arg(back));
    return nullptr;
}

void ModuleFaceDrawer::DrawNeighbours(const infoPannelliSezione& module, int viewFace, const FaceFrame& frame,
                                      ChainClearance clearance)
{
    for (const ModuleFace::Neighbour& n : ModuleFace::Neighbours(viewFace))
        DrawNeighbour(module, viewFace, n, frame, clearance);
}

std::optional<ChainPlace> ModuleFaceDrawer::ChainOf(const infoPannelliSezione& module, int viewFace,
                                                   ModuleFace::Edge edge, ChainClearance clearance) const
{
    using ModuleFace::Edge;
    if (ModuleFace::IsFront(viewFace) || edge == Edge::Start || edge == Edge::End)
        return std::nullopt;
    if (edge == Edge::Above) {
        const double distance = ModuleFace::IsPlan(viewFace) ? clearance.above
                                                             : RoofChainDistance(module, clearance.above) + RoofRaise();
        return ChainPlace{distance, ProductionDrawingBuilder::kChainAbove};
    }
    const double distance =
        ModuleFace::IsPlan(viewFace)
            ? kChainOffset
            : m_casing.ProfileOffsetOf(module.startProfile) + m_casing.clearance + kFloorChainGap +
                  (module.upperLine ? 0.0 : m_unit.baseFrameHeight + m_unit.bottomDimensionOffset);
    return ChainPlace{distance + clearance.below, ProductionDrawingBuilder::kChainBelow};
}

std::optional<double> ModuleFaceDrawer::ChainY(const infoPannelliSezione& module, int viewFace, ModuleFace::Edge edge,
                                               const FaceFrame& f, ChainClearance clearance) const
{
    const std::optional<ChainPlace> chain = ChainOf(module, viewFace, edge, clearance);
    if (!chain)
        return std::nullopt;
    return edge == ModuleFace::Edge::Above ? Top(f, viewFace) + chain->distance : f.y - chain->distance;
}

// Close above a module standing on another or reaching above the supply part, where nothing of
// its sections stands above the roof; else beyond the sections' reach.
double ModuleFaceDrawer::RoofChainDistance(const infoPannelliSezione& module, double reach) const
{
    constexpr double kTolerance = 0.5;   // mm
    const bool higher = module.startY > 0.0 || module.height > m_unit.supplyHeight + kTolerance;
    return reach == 0.0 && higher ? kRoofChainNear : kRoofChainOffset + reach;
}

double ModuleFaceDrawer::RoofRaise() const
{
    return m_unit.roofCode == kRaisedRoofCode ? std::floor(m_casing.doublePanel / 2.0) - kRaisedRoofInset : 0.0;
}

double ModuleFaceDrawer::JointLineLift(const infoPannelliSezione& module, ModuleFace::Edge edge) const
{
    if (edge == ModuleFace::Edge::Above)
        return RoofRaise();
    // the floor's joint stands one floor profile offset up, towards the module
    return edge == ModuleFace::Edge::Below ? -m_casing.ProfileOffsetOf(module.startProfile) : 0.0;
}

double ModuleFaceDrawer::JointShift(const infoPannelliSezione& module, int viewFace, ModuleFace::Edge edge) const
{
    if (ModuleFace::IsSide(viewFace) && edge == ModuleFace::Edge::Below)
        return m_casing.ProfileOffsetOf(module.startProfile);
    if (ModuleFace::IsPlan(viewFace) && edge == ModuleFace::Edge::Above)
        return m_casing.WallProfileOffsetOf(module.startProfile);
    return 0.0;
}

// One adjacent face seen edge-on along an edge of the viewed face: the panels that touch the
// edge as strips of the panel thickness, the omega profiles that meet the edge as omega
// blocks turned outwards, the joints as lines across the strip, and the chain of the stretches
// between them one chain offset beyond the strip.
void ModuleFaceDrawer::DrawNeighbour(const infoPannelliSezione& module, int viewFace, ModuleFace::Neighbour n,
                                     const FaceFrame& f, ChainClearance clearance)
{
    using ModuleFace::Edge;
    const infoPareteSezione& wall = module.Wall(ModuleFace::WallOf(n.face));
    if (wall.Sviluppi.empty() && wall.Omega.empty())
        return;
    const bool alongX = ModuleFace::EdgeAlongFirstAxis(viewFace, n.face);
    const bool horizontal = n.edge == Edge::Above || n.edge == Edge::Below;
    const bool parametric = m_unit.parametricPanels && !ModuleFace::IsFront(viewFace);
    const double t = m_casing.doublePanel / 2.0;
    const double gap = ProductionCasing::kPanelEdgeGap;
    const QPointF origin(f.x0 + f.p1, f.y + CornerOffset(m_casing, viewFace, f.p1));
    const double outer = n.edge == Edge::Above ? Top(f, viewFace)
                         : n.edge == Edge::Below ? f.y
                         : n.edge == Edge::Start ? f.x0
                                                 : OuterEnd(f);
    const double outwards = n.edge == Edge::Above || n.edge == Edge::End ? 1.0 : -1.0;
    // (along the edge, away from the face) to the sheet; along the row turned when the module
    // is drawn the other way
    const auto at = [&](double along, double away) {
        const double base = horizontal ? origin.x() : origin.y();
        return horizontal ? OnRow(f, QPointF(base + along, outer + outwards * away))
                          : QPointF(outer + outwards * away, base + along);
    };

    double nearest = std::numeric_limits<double>::max();
    for (const svilPann& p : wall.Sviluppi)
        nearest = std::min(nearest, alongX ? p.posy : p.posx);
    double rowStart = std::numeric_limits<double>::max();   // along the edge, where its panels start
    for (const svilPann& p : wall.Sviluppi)
        if (std::abs((alongX ? p.posy : p.posx) - nearest) <= kRowTolerance)
            rowStart = std::min(rowStart, alongX ? p.posx : p.posy);
    std::vector<ChainBreak> breaks;
    std::vector<std::pair<double, double>> removed;   // the stretches of the panels the user removed
    for (const svilPann& p : wall.Sviluppi) {
        if (std::abs((alongX ? p.posy : p.posx) - nearest) > kRowTolerance)
            continue;
        const Stretch s{(alongX ? p.posx : p.posy) + gap, (alongX ? p.posx + p.x : p.posy + p.y) + gap};
        if (p.bEmpty) {
            removed.emplace_back(s.from, s.to);
            continue;
        }
        if (parametric) {
            // the panel's cut-outs show edge-on as gaps between the symbols
            for (const Stretch& piece : OutsideCutOuts(s, p, alongX)) {
                const auto [from, to] = Box(at(piece.from, 0.0), at(piece.to, t));
                DrawParametricPanel(module, viewFace, n.edge, f, QRectF(from, to), piece.from - rowStart);
            }
        } else
            AddOnLayer(kPanelLayer, CadEntity::Rectangle(at(s.from, 0.0), at(s.to, t)));
    }
    const QString omegaBlock = OmegaBlockName(m_casing.serie, m_unit.panelThicknessCode);
    const double rotation = n.edge == Edge::Above ? 0.0
                            : n.edge == Edge::Below ? std::numbers::pi
                            : n.edge == Edge::Start ? std::numbers::pi / 2.0
                                                    : -std::numbers::pi / 2.0;
    // the roof and the floor seen from the side read the profiles' kinds
    const bool roofOrFloor = ModuleFace::IsSide(viewFace) && ModuleFace::IsPlan(n.face);
    const auto removedPanel = [&wall](int index) {
        return index >= 0 && static_cast<size_t>(index) < wall.Sviluppi.size() &&
               wall.Sviluppi[static_cast<size_t>(index)].bEmpty;
    };
    std::vector<AlongLink> along;
    for (const infoOmega& r : wall.Omega) {
        if (r.ESCLUDI || r.TIPOPROFILO == kUnlinkedKind)
            continue;
        if (r.ORIZZONTALE == alongX) {
            if (roofOrFloor && !removedPanel(r.panelBefore))
                along.push_back({r.POSXOMEGA, r.SOLODIVISIONE});
            continue;
        }
        // the profiles that cross the edge: across it, starting at its row; across the roof or
        // the floor also those of a kind of their own further across
        const double across = (alongX ? r.POSYOMEGA : r.POSXOMEGA) - nearest;
        if (across > kRowTolerance && !(roofOrFloor && r.TIPOPROFILO >= kFirstFarKind))
            continue;
        const bool blockKind = roofOrFloor && r.TIPOPROFILO >= kFirstBlockKind;
        const double sheetLeft = f.mirrorAxis ? 1.0 : -1.0;   // along the wall
        const double position = (alongX ? r.POSXOMEGA : r.POSYOMEGA) +
                                (roofOrFloor && r.TIPOPROFILO == kShiftedKind ? sheetLeft * kKindShift : 0.0);
        if (!blockKind || r.TIPOPROFILO == kLinkedBlockKind)
            breaks.push_back({position, r.SOLODIVISIONE});
        if (r.SOLODIVISIONE && !blockKind) {
            // a plain joint; the parametric panels show it by their own ends
            const double lift = roofOrFloor ? JointLineLift(module, n.edge) : 0.0;
            if (CadEntity* line = parametric ? nullptr
                                             : AddOnLayer(kOmegaLayer, CadEntity::Line(at(position, lift), at(position, t + lift))))
                ProductionDrawingBuilder::SetGraphicPenColor(line, kPenByLayer);
            continue;
        }
        const QPointF a = at(position, 0.0);
        const QPointF b = at(position + m_casing.corner, t);
        // hanging from the face below it, standing on it elsewhere; the panels beside the
        // profiles are the face's own (drawn above, with their cut-outs)
        const bool below = n.edge == Edge::Below;
        const bool lowered = roofOrFloor && below && viewFace == ModuleFace::kRightSide && r.TIPOPROFILO == kLoweredKind;
        const double x = std::min(a.x(), b.x());
        // a floor profile further across stands that far above the floor's line
        const double raised = roofOrFloor && below && r.TIPOPROFILO >= kFirstFarKind ? std::max(across, 0.0) : 0.0;
        const double y = (below ? outer : std::min(a.y(), b.y())) - (lowered ? kKindDrop : 0.0) + raised;
        m_placer.InsertOmegaBlock({omegaBlock, x, y, {1.0, 1.0}, rotation},
                                  below ? kOmegaUpperEdgeOnY : kOmegaLowerEdgeOnY, nullptr);
    }
    const std::optional<ChainPlace> chain = ChainOf(module, viewFace, n.edge, clearance);
    if (!chain)
        return;
    const double jointShift = JointShift(module, viewFace, n.edge);
    DrawChain(*chain, jointShift, f, breaks, removed, at);
    // the links to the profiles along the roof stand where the roof's code does not lift them
    const double raise = n.edge == Edge::Above ? RoofRaise() : 0.0;
    DrawAlongLinks({chain->distance - raise, chain->code}, jointShift, f, std::move(breaks), along, at);
}

// The panels along the roof stand on their edge like its omega blocks, those along the floor
// hang from it; the start wall's turn left, the end wall's right.
void ModuleFaceDrawer::DrawParametricPanel(const infoPannelliSezione& module, int viewFace, ModuleFace::Edge edge,
                                           const FaceFrame& f, const QRectF& place, double along)
{
    using ModuleFace::Edge;
    const CBaseSect* first = module.sections.empty() ? nullptr : module.sections.front();
    const ParametricPanelModule owner{module.startProfile, module.piece == 0, first != nullptr,
                                      first && first->GetKind() == CBaseSect::kThreeDamperBox};
    const bool alongRow = edge == Edge::Above || edge == Edge::Below;
    ParametricPanelRequest request;
    request.module = &owner;
    request.rotation = alongRow ? 0.0 : edge == Edge::Start ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
    request.length = alongRow ? place.width() : place.height();
    request.mode = edge == Edge::Below ? kOmegaUpperEdgeOnY : kOmegaLowerEdgeOnY;
    request.view = viewFace;
    request.along = along;
    m_parametricPanels.Fill(request, place, {0.0, f.viewY});
}

namespace {

bool BreakBefore(const ChainBreak& a, const ChainBreak& b) { return a.at < b.at; }

// Profiles at one place (a profile split across the roof or the floor) break the chain once,
// as a profile where one of them is.
bool SamePlace(const ChainBreak& a, const ChainBreak& b) { return std::abs(a.at - b.at) <= kRowTolerance; }

bool ProfileFirst(const ChainBreak& a, const ChainBreak& b)
{
    return a.at != b.at ? a.at < b.at : !a.joint && b.joint;
}

} // namespace

// The chain along the row: the outer start, each profile, the outer end; a stretch whose panel
// the user removed has no link. A link ending at a plain joint stands `jointShift` further out.
void ModuleFaceDrawer::DrawChain(ChainPlace chain, double jointShift, const FaceFrame& f, std::vector<ChainBreak> breaks,
                                 const std::vector<std::pair<double, double>>& removed,
                                 const std::function<QPointF(double, double)>& at)
{
    std::sort(breaks.begin(), breaks.end(), ProfileFirst);
    breaks.erase(std::unique(breaks.begin(), breaks.end(), SamePlace), breaks.end());
    breaks.insert(breaks.begin(), ChainBreak{-f.p1, false});
    breaks.push_back({f.length + f.p2, false});
    for (size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double middle = (breaks[i].at + breaks[i + 1].at) / 2.0;
        if (std::any_of(removed.begin(), removed.end(),
                        [middle](const auto& r) { return middle > r.first && middle < r.second; }))
            continue;
        const double distance = chain.distance + (breaks[i + 1].joint ? jointShift : 0.0);
        AddChainLink(chain, at(breaks[i].at, distance), at(breaks[i + 1].at, distance));
    }
}

// Each profile along the roof or the floor: a link from the last profile across it before
// the profile's start (the chain's outer start before the first) to that start plus the
// clearance; these links do not move the chain on.
void ModuleFaceDrawer::DrawAlongLinks(ChainPlace chain, double jointShift, const FaceFrame& f,
                                      std::vector<ChainBreak> breaks, const std::vector<AlongLink>& links,
                                      const std::function<QPointF(double, double)>& at)
{
    std::sort(breaks.begin(), breaks.end(), BreakBefore);
    for (const AlongLink& link : links) {
        double from = -f.p1;
        for (const ChainBreak& b : breaks)
            if (b.at <= link.start)
                from = b.at;
        const double distance = chain.distance + (link.joint ? jointShift : 0.0);
        AddChainLink(chain, at(from, distance), at(link.start + m_casing.clearance, distance));
    }
}

// From left to right on the sheet, also in a module drawn the other way.
void ModuleFaceDrawer::AddChainLink(ChainPlace chain, QPointF from, QPointF to)
{
    const auto [a, b] = Box(from, to);
    m_builder.AddPlacedDimension(a.x(), a.y(), b.x(), b.y(), chain.code, -1.0,
                                 QString::fromLatin1(kPanelDimensionLayer), QString());
}

// The base frame's cross-section: the lower edge, the two lifting holes, eight fixing holes,
// four stiffeners and the two ends, under the frame from its start to its end profile. A small
// model's frame (model up to 350) seen from the side has folded ends: a C of the sheet's
// thickness with 13 mm lips, 50 mm long, and its lower edge between them.
void ModuleFaceDrawer::DrawBaseFrame(const FaceFrame& f, int face)
{
    const double h = m_unit.baseFrameHeight;
    double t = m_unit.panelThicknessCode == 1 ? 10.0 : 25.0;
    double xr0 = f.x0 + f.length;
    if (f.p1 == kJointProfile) {
        t = 5.0;
        xr0 -= 34.0;
    } else if (f.p1 == kSerie4Joint && m_casing.serie == 4) {
        t = 10.0;
        xr0 -= 30.0;
    }
    if (f.p2 == kJointProfile)
        xr0 += 6.0;
    else if (f.p2 == kSerie4Joint && m_casing.serie == 4)
        xr0 += 10.0;
    const double o = t + 50.0;
    const std::optional<BaseFrameSection> v = SectionOf(h, o);
    if (!v)
        return;
    const double c = o + 32.5;
    const double p = m_casing.profileWidth;
    const double y = f.y;
    const double x0 = f.x0;
    const double xl = x0 + t;
    const double xr = xr0 + 2.0 * p;
    const double xr2 = xr - t;
    const bool folded = m_unit.modelNumber > 0 && m_unit.modelNumber <= kShortFrameModel && !ModuleFace::IsFront(face);
    const double m = folded ? kFoldedEnd : 0.0;
    AddOnLayer(kBaseFrameLayer, CadEntity::Line({xl + m, y - h}, {xr2 - m, y - h}));
    AddOnLayer(kBaseFrameLayer, CadEntity::Circle({x0 + c, y - v->hy}, 22.5));
    AddOnLayer(kBaseFrameLayer, CadEntity::Circle({xr - c, y - v->hy}, 22.5));
    for (const double level : {y - v->s, y - v->b})
        for (const double x : {x0 + v->e1, xr - v->e1, x0 + v->e2, xr - v->e2})
            AddOnLayer(kBaseFrameLayer, CadEntity::Circle({x, level}, 2.75));
    for (const double x : {xl + 50.0, xl + v->a + 50.0, xr2 - 50.0, xr2 - v->a - 50.0})
        AddOnLayer(kBaseFrameLayer, CadEntity::Line({x, y - h}, {x, y}));
    if (!folded) {
        AddOnLayer(kBaseFrameLayer, CadEntity::Line({xl, y - h}, {xl, y}));
        AddOnLayer(kBaseFrameLayer, CadEntity::Line({xr2, y - h}, {xr2, y}));
        return;
    }
    // the folded sheet of Basamento 2 and 3 is 2 mm; the other kinds draw its outline only
    const double k = m_unit.baseFrameKind == 2 || m_unit.baseFrameKind == 3 ? 2.0 : 0.0;
    for (const double s : {1.0, -1.0}) {   // the left end, then the right end mirrored
        const double e = s > 0.0 ? xl : xr2;
        const auto X = [&](double d) { return e + s * d; };
        const double g = kFoldedEnd;
        const std::pair<QPointF, QPointF> lines[] = {
            {{X(0), y}, {X(g), y}},
            {{X(0), y - k}, {X(g - k), y - k}},
            {{X(0), y}, {X(0), y - k}},
            {{X(g), y}, {X(g), y - h}},
            {{X(g - k), y - k}, {X(g - k), y - h + k}},
            {{X(0), y - h}, {X(g), y - h}},
            {{X(k), y - h + k}, {X(g - k), y - h + k}},
            {{X(0), y - h}, {X(0), y - h + kFoldedLip}},
            {{X(k), y - h + k}, {X(k), y - h + kFoldedLip}},
            {{X(0), y - h + kFoldedLip}, {X(k), y - h + kFoldedLip}},
        };
        for (const auto& [a, b] : lines)
            AddOnLayer(kBaseFrameLayer, CadEntity::Line(a, b));
    }
}

void ModuleFaceDrawer::DrawBaseFramePlan(const infoPannelliSezione& module, int moduleIndex, const FaceFrame& f)
{
    const double rail = ReinforcementEdit::kRailInset;
    const QPointF outer(OuterEnd(f) - f.x0, Top(f, ModuleFace::kBottom) - f.y);
    const QPointF o(f.x0, f.y);
    const auto tagged = [&](CadEntity* e) -> CadProperties* {
        if (!e)
            return nullptr;
        e->Properties().Set(QString::fromLatin1(PanelPlaceEdit::kModuleTag), moduleIndex);
        return &e->Properties();
    };
    if (CadProperties* tags = tagged(AddOnLayer(kBaseFrameLayer, CadEntity::Rectangle(o, o + outer))))
        tags->Set(QString::fromLatin1(ReinforcementEdit::kBaseFrameTag), 1);
    const std::pair<QPointF, QPointF> rails[] = {{{0.0, 0.0}, {outer.x(), rail}},
                                                 {{0.0, outer.y() - rail}, {outer.x(), outer.y()}},
                                                 {{0.0, rail}, {rail, outer.y() - rail}},
                                                 {{outer.x() - rail, rail}, {outer.x(), outer.y() - rail}}};
    for (const auto& [a, b] : rails)
        AddOnLayer(kBaseFrameLayer, CadEntity::Rectangle(o + a, o + b));
    for (size_t i = 0; i < module.reinforcements.size(); ++i) {
        const infoRinforzo& bar = module.reinforcements[i];
        if (!bar.active)
            continue;
        // drawn between the rails: a piece longer than the span it crosses is cut to it
        const double limit = bar.vertical ? outer.y() : outer.x();
        const double from = std::clamp(bar.vertical ? bar.y : bar.x, 0.0, limit);
        const double to = std::clamp(from + bar.length, from, limit);
        const double at = bar.vertical ? bar.x : bar.y;
        const QPointF a = bar.vertical ? QPointF(at - rail / 2.0, from) : QPointF(from, at - rail / 2.0);
        const QPointF b = bar.vertical ? QPointF(at + rail / 2.0, to) : QPointF(to, at + rail / 2.0);
        if (CadProperties* tags = tagged(AddOnLayer(kBaseFrameLayer, CadEntity::Rectangle(o + a, o + b))))
            tags->Set(QString::fromLatin1(ReinforcementEdit::kReinforcementTag), static_cast<int>(i));
    }
}
