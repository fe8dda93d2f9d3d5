#include "production/ProductionSheet.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/cad/DxfReader.h"
#include "production/BaseLineLayout.h"
#include "production/DoorFrameProfiles.h"
#include "production/GraphicGroups.h"
#include "production/ModulePlacement.h"
#include "production/ProductionDrawingBuilder.h"
#include "production/SectionExtents.h"
#include "production/ProductionLimits.h"
#include "production/SectionLabels.h"
#include "production/SectionMirroring.h"
#include "production/TechCompartment.h"
#include "sections/core/PartValueCodes.h"
#include "production/TitleAreaLayout.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "offer/UnitMeasures.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/HumidifierType.h"
#include "sections/core/SectionKind.h"
#include "sections/core/IUnitGeometry.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr const char* kProfileLayer = "profili";
constexpr const char* kModuleDimensionLayer = "QUOTEPANNELLI";
constexpr const char* kLabelLayer = "SEZIONI";
constexpr int kTextNoCasing = 171000;
constexpr int kTextNotPanelised = 171007;
constexpr int kVerticalSideCode = 2;
constexpr double kLabelArrow = 30.0;
constexpr double kLabelClearance = 60.0;   // mm between the lowest chain and a label's point
constexpr int kLabelMode = 1;
constexpr double kBaseLineOverhang = 50.0;
constexpr double kBaseLineTick = 30.0;
constexpr int kBandConstruction = 20;       // Costruzione: the base drawn as a band
constexpr double kBandInset = 5.0;          // mm the band stays under half the double panel
constexpr double kTickPenWidth = -1.0;
constexpr double kViewGapStacked = 1000.0;   // between the rows of a plan view: stacked units
constexpr double kViewGapSingle = 1300.0;
constexpr double kOtherLayerOffset = 150.0;
constexpr double kPanelLayerOffset = 300.0;
// Paper sizes A0 to A4 (short and long side, mm) and the title strips below and beside.
constexpr double kPaper[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
constexpr double kBottomStrip = 63.0;
constexpr double kSideStrip = 170.0;
constexpr int kSmallestFormat = 4;
constexpr int kProductionPaperStep = 2;   // paper sizes added for the production dimensions
// The sheet of all faces: the fronts, the sides, the top, then the bottom, one above the other.
constexpr int kSheetOrder[] = {ModuleFace::kInletFront, ModuleFace::kOutletFront, ModuleFace::kRightSide,
                               ModuleFace::kLeftSide, ModuleFace::kTop, ModuleFace::kBottom};

// The value of a module's start or end profile: its own when given, else the series'.
double ProfileOr(double own, double series) { return own > 0.0 ? own : series; }

bool IsCompartment(const infoPannelliSezione& m) { return m.name == infoPannelliSezione::kTechCompartmentName; }

// The leading number of a model text, before its first "-"; 0 when it does not start with one.
int ModelNumber(const QString& model)
{
    bool ok = false;
    const int number = model.section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

struct ProductionSheet::Pass
{
    ProductionDrawingBuilder& builder;
    CatalogueBlockPlacer& placer;
    ModuleFaceDrawer& faces;
};


ProductionSheet::ProductionSheet(const COffer& unit, ProductionSheetSources sources)
    : m_unit(unit), m_sources(std::move(sources))
{
}

QString ProductionSheet::GetModuleDimensionPrefix(const QString& moduleText, int moduleIndex, int viewFace)
{
    if (!ModuleFace::IsSide(viewFace))
        return QString();
    return QStringLiteral("%1 %2 ").arg(moduleText).arg(moduleIndex + 1);
}

double ProductionSheet::DimensionTextHeight(int sectionCount, double unitLength)
{
    double height = sectionCount < 5 ? 58.0 : sectionCount < 8 ? 63.0 : 70.0;
    if (unitLength > 4000.0)
        height += 10.0;
    if (unitLength > 7000.0)
        height += 10.0;
    return height;
}

void ProductionSheet::Problem(const QString& message)
{
    if (!m_problems.contains(message))
        m_problems << message;
}

void ProductionSheet::AddOnLayer(const char* layer, std::unique_ptr<CadEntity> entity)
{
    if (!m_drawing->AddOnLayer(QString::fromLatin1(layer), std::move(entity)))
        Problem(QStringLiteral("Layer %1 non trovato").arg(QString::fromLatin1(layer)));
}

bool ProductionSheet::EnsurePanelised(COffer& unit, QString& error)
{
    const UnitProductionData* data = UnitProductionData::Find(unit);
    UnitPanelisation panelisation(unit);
    // A production session keeps its own modules; otherwise modules divided from the unit as it
    // was before a change are divided again.
    const bool current = data && data->IsPanelised() && (unit.IsProductionMode() || data->IsDividedFrom(unit));
    return current ? panelisation.CompleteDrawingRecords(error) : panelisation.RecalcStructure(true, error);
}

std::unique_ptr<CadDrawing> ProductionSheet::Build(QString& error)
{
    m_problems.clear();
    const UnitProductionData* data = UnitProductionData::Find(m_unit);
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    if (!data || !data->IsPanelised() || !data->HasDrawingRecords() || !casing) {
        error = g_Language.GetText(casing ? kTextNotPanelised : kTextNoCasing);
        return nullptr;
    }
    const int face = m_sources.viewFace;
    if (face != kAllFaces && (face < 0 || face >= ModuleFace::kCount)) {
        error = QStringLiteral("Faccia %1 inesistente: le facce vanno da 0 a 5").arg(face);
        return nullptr;
    }
    m_casing = *casing;
    m_modules = &data->modules;
    m_baseFrameHeight = BaseFrameHeight();
    std::unique_ptr<CadDrawing> drawing =
        DxfReader::Read(QDir(m_sources.cadFolder).filePath(QString::fromLatin1(kTemplateFile)), error);
    if (!drawing)
        return nullptr;
    m_drawing = drawing.get();
    for (const QString& name : m_sources.hiddenLayers)
        if (CadLayer* layer = drawing->Layer(name))
            layer->hidden = true;
    m_panelShift = PanelDimensionShift(*drawing);
    ProductionDrawingContext context = Context(face);
    ProductionDrawingBuilder builder(*drawing, context);
    CadBlockLibrary libraries;
    const auto report = [this](const QString& m) { Problem(m); };
    CatalogueBlockPlacer placer(*drawing, libraries, m_sources.findBlockFile, m_sources.cadFolder, 0, report);
    ModuleFaceDrawer faces(*drawing, builder, placer, m_casing, FaceUnit(), report);
    Pass pass{builder, placer, faces};
    m_rowStarts = ModulePlacement::LineOrigins(data->modules, ModulePlacement::SharesOrigin(m_unit));
    m_deck = DeckOffsets::Of(m_unit, m_casing, data->modules);
    m_planReach = PlanReach(faces);
    if (face == kAllFaces) {
        // each face drawn at y 0, then moved to stand one view spacing above the faces before it
        double top = -std::numeric_limits<double>::infinity();
        for (const int f : kSheetOrder) {
            const int first = drawing->Count();
            DrawFace(pass, f, 0.0, false);
            StackAbove(first, top);
        }
    } else if (m_sources.plan && ModuleFace::IsSide(face)) {
        double top = -std::numeric_limits<double>::infinity();
        for (const int f : {face, static_cast<int>(ModuleFace::kTop)}) {
            const int first = drawing->Count();
            DrawFace(pass, f, 0.0, false);
            StackAbove(first, top);
        }
    } else {
        DrawFace(pass, face, 0.0, true);
    }
    if (m_sources.titleBlock)
        PlaceTitleBlock(placer);
    m_drawing = nullptr;
    m_modules = nullptr;
    return drawing;
}

int ProductionSheet::PanelDimensionShift(const CadDrawing& drawing)
{
    const CadLayer* panels = drawing.Layer(QString::fromLatin1(kModuleDimensionLayer));
    return !panels ? 2 : panels->hidden ? 1 : 0;
}

// The dimension text height by the unit, the lengths no dimension shows (the corner offset and
// the profile width) and the offsets of the placed dimensions.
ProductionDrawingContext ProductionSheet::Context(int face)
{
    ProductionDrawingContext context;
    context.viewTextHeight = m_sources.dimensionTextHeight > 0.0
                                 ? m_sources.dimensionTextHeight
                                 : DimensionTextHeight(m_unit.GetSectionCount(), m_unit.GetLength());
    context.hatchWidth = m_unit.GetGeometry().GetInnerWidth(m_unit.GetSectionCount());
    const bool cornerOffset = m_casing.serie <= 2 && (face == kAllFaces || !ModuleFace::IsPlan(face));
    context.profileLengthA = cornerOffset ? ModuleFaceDrawer::CornerOffset(m_casing, ModuleFace::kRightSide, 0.0)
                                          : m_casing.profileWidth;
    context.profileLengthB = m_casing.profileWidth;
    const bool plan = face != kAllFaces && ModuleFace::IsPlan(face);
    const double baseFrame = m_baseFrameHeight;
    context.dimensionOffset = [plan, baseFrame](int code, const QString& layer, double y) {
        if (layer.compare(QLatin1String(kModuleDimensionLayer), Qt::CaseInsensitive) != 0)
            return kOtherLayerOffset;
        if (code == ProductionDrawingBuilder::kChainAbove)
            return 0.0;
        if (code == ProductionDrawingBuilder::kChainBelow && !plan && y < 0.0)
            return baseFrame + kPanelLayerOffset;
        return kPanelLayerOffset;
    };
    // a stacked unit, or one with upper-deck sections, leaves out the placed panel dimensions
    // that fall within its two decks; the plan views show the decks as rows a view gap apart
    const UnitGeometry& geometry = m_unit.GetGeometry();
    context.upperLine = (geometry.IsStacked() || geometry.HasUpperDeck()) && !plan;
    context.upperDeckLevel = 2.0 * geometry.GetInnerHeight(PartValue::kSupplyPart);
    context.report = [this](const QString& m) { Problem(m); };
    return context;
}

// The base frame's height: that of the first module that has one (0 without a base frame).
double ProductionSheet::BaseFrameHeight() const
{
    const short basamento = m_unit.Row().Basamento.value_or(0);
    for (const infoPannelliSezione& m : *m_modules) {
        if (!m.baseFrame.empty())
            return UnitMeasures::GetBaseFrameHeight(m_unit.GetGeometry(), basamento, m_unit.Row().matbasamento.value_or(0));
    }
    return 0.0;
}

// The height of the supply part's casing: its tallest module on the lower row.
// What the module faces read of the unit.
ModuleFaceUnit ProductionSheet::FaceUnit() const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    ModuleFaceUnit unit{m_unit.Row().SpessorePannelli, m_baseFrameHeight, m_unit.Row().Basamento.value_or(0),
                        ModelNumber(m_unit.Row().Sigla), m_sources.parametricPanels,
                        GetBottomDimensionOffset(m_sources.printRendering), SupplyHeight(), m_unit.Row().Costruzione};
    unit.stacked = geometry.IsStacked();
    unit.innerHeight = geometry.GetInnerHeight(PartValue::kSupplyPart);
    unit.innerWidth = geometry.GetInnerWidth(PartValue::kSupplyPart);
    unit.length = m_unit.GetLength();
    return unit;
}

double ProductionSheet::SupplyHeight() const
{
    double height = 0.0;
    for (const infoPannelliSezione& m : *m_modules) {
        if (!m.upperLine && !m.returnPart && !IsCompartment(m))
            height = std::max(height, m.height);
    }
    return height;
}

double ProductionSheet::ViewGap() const { return m_unit.GetGeometry().IsStacked() ? kViewGapStacked : kViewGapSingle; }

// How far the upper row of a plan view stands above the lower one: the unit's widest module,
// the casing's clearance outside the inner width on either side, the view gap and the reach of
// the sections and the technical compartment across the plan (PlanReach); the offer's
// dimensions keep three dimension rows fewer between the two.
double ProductionSheet::UpperRowOffset() const
{
    constexpr double kOfferDimensionRows = 3.0;
    const double clearance = m_casing.ProfileOffsetOf(m_casing.profileWidth);
    return WidestModule() + 2.0 * clearance + ViewGap() + m_planReach -
           (m_sources.printRendering ? kOfferDimensionRows * kDimensionSpacing : 0.0);
}

// The sections' two reaches across the plan: how far the sections' drawings of either plan view
// reach beyond the side walls of their module, above it and below it, the largest of each over
// the modules of both rows; their sum keeps the drawings of one row clear of the other row.
double ProductionSheet::PlanReach(const ModuleFaceDrawer& faces) const
{
    double above = 0.0;
    double below = 0.0;
    for (const int face : {static_cast<int>(ModuleFace::kTop), static_cast<int>(ModuleFace::kBottom)}) {
        for (const infoPannelliSezione& m : *m_modules) {
            FaceFrame frame;
            if (!m.active || IsCompartment(m) || !ModuleFrameOf(m, face, 0.0, frame))
                continue;
            const SectionExtents extents(m, face, {frame.x0, frame.y});
            above = std::max(above, extents.Above(faces.Top(frame, face), 0.0));
            below = std::max(below, extents.Below(frame.y));
        }
    }
    // beside the lower row on connection side 0 the technical compartment and its chains stand
    // above the lower row's modules as their drawings do
    if (!TechCompartment::BelowThePlan(m_unit))
        above = std::max(above, CompartmentRoom(m_casing.profileWidth));
    return above + below;
}

// How far the technical compartment and its chains reach beyond a lower-row module's side wall
// on the compartment's side: twice the module's start profile `p`, the compartment's width and
// the compartment's own chain room (0 when the unit has none).
double ProductionSheet::CompartmentRoom(double p) const
{
    constexpr double kCompartmentChainRoom = 480.0;   // mm
    const auto compartment = std::find_if(m_modules->begin(), m_modules->end(), IsCompartment);
    if (compartment == m_modules->end() || !compartment->active)
        return 0.0;
    return 2.0 * p + compartment->width + kCompartmentChainRoom;
}

// The supply part's inner width, or the inner width of a wider module of either row.
double ProductionSheet::WidestModule() const
{
    double width = m_unit.GetGeometry().GetInnerWidth(PartValue::kSupplyPart);
    for (const infoPannelliSezione& m : *m_modules) {
        if (!IsCompartment(m))
            width = std::max(width, m.width);
    }
    return width;
}

// Moves the graphics from index `first` on so that their box starts one view spacing above
// `top` (the first face, below an infinite `top`, stays where it is), and raises `top` to their box's top.
void ProductionSheet::StackAbove(int first, double& top)
{
    CadDrawing& drawing = *m_drawing;
    drawing.ClearSelection();
    for (int i = first; i < drawing.Count(); ++i)
        drawing.Select(drawing.Item(i)->Id());
    const CadExtents box = drawing.SelectionExtents();
    if (!box.IsEmpty()) {
        const double dy = std::isinf(top) ? 0.0 : top + kViewSpacing - box.Min().y();
        drawing.MoveSelection(0.0, dy);
        top = box.Max().y() + dy;
    }
    drawing.ClearSelection();
}

// The height a face takes on the sheet of all faces.
double ProductionSheet::FaceHeight(int face) const
{
    double top = 0.0;
    for (const infoPannelliSezione& m : *m_modules) {
        if (IsCompartment(m))
            continue;
        const double y = ModuleFace::IsPlan(face) ? (m.upperLine ? UpperRowOffset() : 0.0) + m.width
                                                  : m.startY + m.height;
        top = std::max(top, y);
    }
    return top + m_baseFrameHeight;
}

void ProductionSheet::DrawFace(Pass& pass, int face, double sheetY, bool neighbours)
{
    const bool compartmentOnly = m_sources.techCompartmentOnly && m_unit.HasTechnicalCompartment();
    std::vector<int> shown;
    if (compartmentOnly) {
        for (size_t m = 0; m < m_modules->size(); ++m)
            if (IsCompartment((*m_modules)[m]))
                shown.push_back(static_cast<int>(m));
    } else {
        shown = ModulesShown(face);
    }
    const int first = m_drawing->Count();
    m_lowestChainY = std::numeric_limits<double>::infinity();
    m_highestChainY = -std::numeric_limits<double>::infinity();
    std::vector<DrawnModule> drawn;
    for (const int m : shown)
        if (std::optional<DrawnModule> module = DrawModule(pass, m, face, sheetY))
            drawn.push_back(*module);
    ShareRowReach(drawn);
    for (const DrawnModule& module : drawn)
        DrawChains(pass, module, face, neighbours);
    if (compartmentOnly)
        return;   // the compartment alone, without the unit's labels, base line and overall dimensions
    if (ModuleFace::IsFront(face))
        DrawBaseLine({0.0, m_unit.GetGeometry().GetFrameWidth(PartValue::kSupplyPart), std::nullopt, BaseLineLayout::kOpenBoth},
                     sheetY);
    else if (ModuleFace::IsSide(face))
        DrawBaseLines(face, sheetY);
    DrawUnitDimensions(pass.builder, face, sheetY, drawn);
    if (ModuleFace::IsSide(face))
        DrawSectionLabels(pass.builder, face, sheetY, first);
}

// The panel chains of a row stand on one line along it: every module of the row (the lower
// row, the upper row, the technical compartment) takes the row's farthest reach of the
// sections' drawings above and below.
void ProductionSheet::ShareRowReach(std::vector<DrawnModule>& drawn) const
{
    const auto row = [this](const DrawnModule& d) {
        const infoPannelliSezione& m = (*m_modules)[static_cast<size_t>(d.index)];
        return IsCompartment(m) ? 2 : m.upperLine ? 1 : 0;
    };
    for (DrawnModule& module : drawn) {
        for (const DrawnModule& other : drawn) {
            if (row(other) != row(module))
                continue;
            module.reach.above = std::max(module.reach.above, other.reach.above);
            module.reach.below = std::max(module.reach.below, other.reach.below);
        }
    }
}

// The faces around the viewed one with their panel chains (not on the sheet of all faces),
// then the module's chains beyond them.
void ProductionSheet::DrawChains(Pass& pass, const DrawnModule& drawn, int face, bool neighbours)
{
    const infoPannelliSezione& module = (*m_modules)[static_cast<size_t>(drawn.index)];
    PanelChainLines panelChains;
    if (neighbours) {
        ChainClearance clearance = drawn.reach;
        if (ModuleFace::IsPlan(face) && m_unit.HasTechnicalCompartment())
            CompartmentClearance(module, drawn.frame, clearance);
        pass.faces.DrawNeighbours(module, face, drawn.frame, clearance);
        panelChains = PanelChainLinesOf(pass.faces, module, face, drawn.frame, clearance);
    }
    DrawDimensionChain(pass.builder, module, drawn.index, face, drawn.frame, panelChains);
}

double ProductionSheet::CrossOffset(const infoPannelliSezione& module) const
{
    return ModulePlacement::CrossOffset(module, m_unit.GetGeometry().GetInnerWidth(PartValue::kSupplyPart));
}

// One label per section on the side views (SectionLabels), at the unit's drawn height; the
// labels below the unit go below the lowest dimension chain of the face (drawn from graphic
// `first` on) when it reaches their level, so that their numbers stand clear of the chains.
void ProductionSheet::DrawSectionLabels(ProductionDrawingBuilder& builder, int face, double sheetY, int first)
{
    double unitTop = 0.0;
    for (const infoPannelliSezione& m : *m_modules) {
        if (!IsCompartment(m))
            unitTop = std::max(unitTop, m.startY + m.height);
    }
    const CadLayer* panels = m_drawing->Layer(QString::fromLatin1(kModuleDimensionLayer));
    const UnitGeometry& geometry = m_unit.GetGeometry();
    SectionLabels::Unit unit;
    unit.stacked = geometry.IsStacked();
    unit.posRipresa = m_unit.GetPosRipresa();
    unit.splitIndex = geometry.GetSplitSectionIndex();
    unit.split = unit.splitIndex >= 0;
    unit.height = unitTop;
    unit.profile = m_casing.profileWidth;
    unit.lengthLimit = ProductionLimits::LengthLimit(m_unit);
    unit.frameWidth = [&geometry](int position) { return geometry.GetFrameWidth(position); };
    unit.panelChainsHidden = !panels || panels->hidden;
    double lowest = std::numeric_limits<double>::max();
    for (int i = first; i < m_drawing->Count(); ++i) {
        if (const CadEntity* e = m_drawing->Item(i); e->Kind() == CadEntityKind::Dimension)
            lowest = std::min(lowest, m_drawing->Extents(*e).Min().y() - sheetY);
    }
    if (lowest < std::numeric_limits<double>::max())
        unit.belowShift = std::min(0.0, lowest - kLabelClearance - ProductionDrawingBuilder::kTextLine - SectionLabels::kLowerPoint);
    const auto sheetX = [this, face, sheetY](const infoPannelliSezione& module, double along) {
        FaceFrame frame;
        ModuleFrameOf(module, face, sheetY, frame);
        const double x = frame.x0 + frame.p1 + along;
        return frame.mirrorAxis ? SectionMirroring::MirroredX(x, *frame.mirrorAxis) : x;
    };
    for (const SectionLabel& label : SectionLabels::Of(unit, *m_modules, sheetX))
        builder.AddLeader(label.x, sheetY + label.n, label.x + 2.0, sheetY + label.t, label.text, kLabelArrow,
                          kLabelMode, QString::fromLatin1(kLabelLayer));
}

// The side view's base lines: one under the whole lower row, or the segments of a unit whose
// parts meet in line at a heat recovery. A segment under the junction section stands as far
// above the unit's base line as the casing is taller than that section.
void ProductionSheet::DrawBaseLines(int face, double sheetY)
{
    const BaseLineLayout::Unit unit =
        BaseLineLayout::Of(m_unit, m_casing.profileWidth, m_unit.GetLength());
    for (const BaseLineSegment& segment : BaseLineLayout::Segments(unit, *m_modules)) {
        const double casingHeight = FaceHeight(face) - m_baseFrameHeight;
        const double rise = segment.underHeight ? std::max(0.0, casingHeight - *segment.underHeight) : 0.0;
        DrawBaseLine(segment, sheetY + rise);
    }
}

// A base line under the unit's base (the base frame's foot) at `sheetY`, 50 mm longer at each
// open end, with a short tick there (its pen width the drawing's -1); with the roof
// construction 20 a band of half the double panel less 5 mm instead, without ticks.
void ProductionSheet::DrawBaseLine(const BaseLineSegment& segment, double sheetY)
{
    const double y = sheetY - m_baseFrameHeight;
    const bool openStart = segment.ends <= BaseLineLayout::kOpenBoth;
    const bool openEnd = segment.ends >= BaseLineLayout::kOpenBoth;
    const double a = segment.x - (openStart ? kBaseLineOverhang : 0.0);
    const double b = segment.x + segment.length + (openEnd ? kBaseLineOverhang : 0.0);
    if (m_unit.Row().Costruzione == kBandConstruction) {
        const double band = std::floor(m_casing.doublePanel / 2.0) - kBandInset;
        AddOnLayer(kProfileLayer, CadEntity::Rectangle({a, y}, {b, y + band}));
        return;
    }
    AddOnLayer(kProfileLayer, CadEntity::Line({a, y}, {b, y}));
    const auto tick = [&](double x) {
        auto line = CadEntity::Line({x, y}, {x, y - kBaseLineTick});
        line->Properties().Set(QStringLiteral("PenWidth"), kTickPenWidth);
        AddOnLayer(kProfileLayer, std::move(line));
    };
    if (openStart)
        tick(a);
    if (openEnd)
        tick(b);
}

// The overall dimensions beyond the module chains, on the drawing's own dimension layer so that
// they stay when the panel dimensions are switched off: in the side views the unit's length
// (more than one module in the lower row) one spacing below the lowest module chain, a spacing
// higher when the panel dimensions are off or missing; for a stacked unit or one with upper-deck
// sections, in the side views its height beside the end, and the upper part's chains above it.
void ProductionSheet::DrawUnitDimensions(ProductionDrawingBuilder& builder, int face, double sheetY,
                                         const std::vector<DrawnModule>& drawn)
{
    if (ModuleFace::IsFront(face))
        return;
    const double s = kDimensionSpacing;
    int lower = 0;
    for (const infoPannelliSezione& m : *m_modules)
        lower += !m.upperLine && !IsCompartment(m) && m.active ? 1 : 0;
    const double length = m_unit.GetLength();   // the casing's, the modules being the unit's
    const double levels = m_panelShift > 0 ? 3.0 : 4.0;
    const double lowest = std::min(sheetY - m_baseFrameHeight - levels * s - GetBottomDimensionOffset(m_sources.printRendering),
                                   m_lowestChainY - s);
    if (lower > 1 && ModuleFace::IsSide(face))
        builder.AddPlacedDimension(0.0, lowest, length, lowest, ProductionDrawingBuilder::kChainBelow, -1.0, QString(),
                                   QString());
    const UnitGeometry& geometry = m_unit.GetGeometry();
    if (!geometry.IsStacked() && !geometry.HasUpperDeck())
        return;
    if (ModuleFace::IsSide(face)) {
        const double x = length + 2.0 * ModuleFaceDrawer::kChainOffset + s;
        builder.AddVerticalDimension(x, sheetY, x, sheetY + FaceHeight(face) - m_baseFrameHeight, kVerticalSideCode,
                                     -1.0, QString(), QString());
    }
    DrawUpperPartChains(builder, face, drawn);
}

// Above the upper part, one spacing beyond its module chains and the sections' drawings (and,
// on face 4, beyond a steam distributor's room): in the side views the junction section with
// its profiles; with more than one upper module, one spacing further (two past the sections'
// drawings) the upper part's total length, its modules with their profiles.
void ProductionSheet::DrawUpperPartChains(ProductionDrawingBuilder& builder, int face,
                                          const std::vector<DrawnModule>& drawn)
{
    const double s = kDimensionSpacing;
    double top = -std::numeric_limits<double>::infinity();
    double reach = 0.0;
    double start = std::numeric_limits<double>::infinity();
    double total = 0.0;
    int upper = 0;
    for (const DrawnModule& d : drawn) {
        const infoPannelliSezione& m = (*m_modules)[static_cast<size_t>(d.index)];
        if (!m.upperLine || IsCompartment(m))
            continue;
        top = std::max(top, d.frame.y + (ModuleFace::IsPlan(face) ? m.width : m.height));
        reach = std::max(reach, d.reach.above);
        start = std::min(start, d.frame.x0);
        total += ModulePlacement::OuterLength(m, m_casing.profileWidth);
        ++upper;
    }
    if (upper == 0)
        return;
    const double first = m_panelShift == 1 ? 0.0 : s;
    const double line = std::max(top + first + reach, m_highestChainY + s) + GetSteamDistributorAllowance(face);
    // the points of an upper chain on the dimension layer stand one placement offset below its line
    const double y = line - kPanelLayerOffset;
    if (ModuleFace::IsSide(face))
        DrawJunctionChain(builder, y, drawn);
    if (upper > 1) {
        const double further = (reach > 0.0 ? 2.0 : 1.0) * s;
        builder.AddPlacedDimension(start, y + further, start + total, y + further, ProductionDrawingBuilder::kChainAbove,
                                   -1.0, QString(), QString());
    }
}

// The junction section is the one at the return part's start (PosRipresa); it is measured where
// the upper row holds it (the lower row when only that one does).
bool ProductionSheet::DrawJunctionChain(ProductionDrawingBuilder& builder, double y, const std::vector<DrawnModule>& drawn)
{
    const CBaseSect* junction = m_unit.GetSectionAt(m_unit.GetPosRipresa());
    if (!junction)
        return false;
    std::optional<double> from;
    for (const DrawnModule& d : drawn) {
        const infoPannelliSezione& m = (*m_modules)[static_cast<size_t>(d.index)];
        double x = d.frame.x0 + d.frame.p1;
        for (const CBaseSect* section : m.sections) {
            if (section == junction && (!from || m.upperLine))
                from = x;
            x += section->GetLength();
        }
    }
    if (!from)
        return false;
    const double p = m_casing.profileWidth;
    builder.AddPlacedDimension(*from - p, y, *from + junction->GetLength() + p, y, ProductionDrawingBuilder::kChainAbove,
                               -1.0, QString(), QString());
    return true;
}

double ProductionSheet::GetSteamDistributorAllowance(int face) const
{
    constexpr double kDistributorRoom = 300.0;   // mm
    if (m_sources.allowanceMode != 1 || face != ModuleFace::kTop)
        return 0.0;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (section->GetKind() == SectionKind::kSteamHumidifier)
            return section->GetAccessoryValue(HumidifierType::kAccessory) == HumidifierType::kProducer ? kDistributorRoom
                                                                                                       : 0.0;
    }
    return 0.0;
}

// The modules a face shows, in the module order: every module of the rows in the side and plan
// views (the technical compartment in the plan views only); in a front view the module at the
// viewed end of each row (the one holding the first section for the inlet front, the last for
// the outlet front, and the module at the same end of the other row).
std::vector<int> ProductionSheet::ModulesShown(int face) const
{
    const std::vector<infoPannelliSezione>& modules = *m_modules;
    std::vector<int> shown;
    const auto isCompartment = [](const infoPannelliSezione& m) { return m.name == infoPannelliSezione::kTechCompartmentName; };
    if (!ModuleFace::IsFront(face)) {
        for (size_t m = 0; m < modules.size(); ++m) {
            if (modules[m].active && (!isCompartment(modules[m]) || ModuleFace::IsPlan(face)))
                shown.push_back(static_cast<int>(m));
        }
        return shown;
    }
    const int count = m_unit.GetSectionCount();
    int target = -1;
    for (size_t m = 0; m < modules.size() && target < 0; ++m) {
        const infoPannelliSezione& module = modules[m];
        if (module.active && !isCompartment(module) &&
            (face == ModuleFace::kInletFront ? module.firstSection == 1 : module.lastSection == count))
            target = static_cast<int>(m);
    }
    if (target < 0)
        return shown;
    // which end of its row the target stands at: the start (smallest x) or the end
    const infoPannelliSezione& t = modules[static_cast<size_t>(target)];
    const double rowStart = t.upperLine ? m_rowStarts.second : m_rowStarts.first;
    const bool atStart = t.startX <= rowStart;
    shown.push_back(target);
    int other = -1;
    for (size_t m = 0; m < modules.size(); ++m) {
        const infoPannelliSezione& module = modules[m];
        if (!module.active || isCompartment(module) || module.upperLine == t.upperLine)
            continue;
        if (other < 0 || (atStart ? module.startX < modules[static_cast<size_t>(other)].startX
                                  : module.startX > modules[static_cast<size_t>(other)].startX))
            other = static_cast<int>(m);
    }
    if (other >= 0 && StandsAtSameEnd(t, modules[static_cast<size_t>(other)], atStart))
        shown.push_back(other);
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Whether `other` (of the other row) reaches the end of the unit at which `target` stands: the
// rows of a unit joined in line stand where the placement put them, so that a piece over a
// section in the middle of the unit stands at neither end; the rows of other units start
// together and end at the unit's ends.
bool ProductionSheet::StandsAtSameEnd(const infoPannelliSezione& target, const infoPannelliSezione& other,
                                      bool atStart) const
{
    constexpr double kSameEnd = 1.0;   // mm
    if (!ModulePlacement::SharesOrigin(m_unit))
        return true;
    if (atStart)
        return other.startX <= target.startX + kSameEnd;
    const double p = m_casing.profileWidth;
    return other.startX + ModulePlacement::OuterLength(other, p) >= target.startX + ModulePlacement::OuterLength(target, p) - kSameEnd;
}

// Where the viewed face of `module` stands: in the side views along the unit at its row; in
// the plan views along the unit, the upper row one module width and the view gap further up,
// the technical compartment beside the lower row; in the front views across the unit from x 0.
bool ProductionSheet::ModuleFrameOf(const infoPannelliSezione& module, int face, double sheetY, FaceFrame& frame) const
{
    const double k = m_casing.clearance;
    frame.p1 = ProfileOr(module.startProfile, m_casing.profileWidth);
    frame.p2 = ProfileOr(module.endProfile, m_casing.profileWidth);
    frame.x0 = module.startX - (module.upperLine ? m_rowStarts.second : m_rowStarts.first);
    frame.length = module.length;
    frame.y = sheetY + module.startY;
    frame.viewY = sheetY;
    frame.span = module.height - 2.0 * m_casing.ProfileOffset(ProductionCasing::kUnitProfile, face, true) - 2.0 * k;
    if (ModuleFace::IsPlan(face)) {
        frame.span = module.width - 2.0 * k;
        frame.y = sheetY;
        if (module.name == infoPannelliSezione::kTechCompartmentName) {
            // beside the unit on its connection side, from the first treatment section on
            frame.x0 = TechCompartment::Start(m_unit);
            frame.y = TechCompartment::BelowThePlan(m_unit)
                          ? sheetY - module.width - 2.0 * frame.p1
                          : sheetY + 2.0 * m_casing.profileWidth + m_unit.GetGeometry().GetInnerWidth(PartValue::kSupplyPart);
        } else if (module.upperLine) {
            frame.y = sheetY + UpperRowOffset();
        }
        frame.y -= CrossOffset(module);
    } else if (ModuleFace::IsFront(face)) {
        // across the unit: the module's inner width between its two side profiles
        frame.p1 = frame.p2 = m_casing.profileWidth;
        frame.x0 = -CrossOffset(module);
        frame.length = module.width;
    }
    if (SectionMirroring::RunsMirrored(module, face, m_unit.GetGeometry().IsStacked()))
        frame.mirrorAxis = ModuleAxis(frame);
    return frame.span > 0.0 && frame.length > 0.0;
}

// How far the sections' drawings reach beyond the module: above the side and front views one
// spacing past the highest; in the plan views towards either side wall.
ChainClearance ProductionSheet::ReachOf(const infoPannelliSezione& module, int face, const FaceFrame& frame,
                                        const ModuleFaceDrawer& faces, const std::map<int, DrawnExtent>& blocks)
{
    const SectionExtents extents(module, face, {frame.x0, frame.y}, blocks);
    const double top = faces.Top(frame, face);
    if (!ModuleFace::IsPlan(face))
        return {extents.Above(top, kDimensionSpacing), 0.0};
    return {extents.Above(top, 0.0), extents.Below(frame.y)};
}

// The plan's side chains with a technical compartment: the chain on the compartment's side
// (below the plan on connection side 1) one spacing further out, and a lower-row module beside
// the compartment takes it beyond the compartment: twice its start profile, the compartment's
// width and the compartment's own chain room further out than its wall.
void ProductionSheet::CompartmentClearance(const infoPannelliSezione& module, const FaceFrame& frame,
                                           ChainClearance& clearance) const
{
    const bool below = TechCompartment::BelowThePlan(m_unit);
    if (below)
        clearance.below += kDimensionSpacing;
    const auto compartment = std::find_if(m_modules->begin(), m_modules->end(), IsCompartment);
    if (compartment == m_modules->end() || IsCompartment(module) || module.upperLine)
        return;
    FaceFrame beside;
    if (!ModuleFrameOf(*compartment, ModuleFace::kTop, 0.0, beside) ||
        ModuleFaceDrawer::OuterEnd(frame) <= beside.x0 || frame.x0 >= ModuleFaceDrawer::OuterEnd(beside))
        return;
    const double room = CompartmentRoom(frame.p1);
    if (below)
        clearance.below = kDimensionSpacing + room;
    else
        clearance.above = room;
}

// The module's viewed face, its sections' blocks and entities, its base frame; the chains
// around it follow once every module of the face is drawn (DrawChains).
std::optional<ProductionSheet::DrawnModule> ProductionSheet::DrawModule(Pass& pass, int index, int face, double sheetY)
{
    const infoPannelliSezione& module = (*m_modules)[static_cast<size_t>(index)];
    FaceFrame frame;
    if (!ModuleFrameOf(module, face, sheetY, frame))
        return std::nullopt;
    const int first = m_drawing->Count();
    pass.faces.DrawViewedFace(module, index, face, frame);
    // the sections' library blocks first: the chains around the face stand clear of them too
    GraphicGroups groups(*m_drawing);
    const std::map<int, DrawnExtent> blocks = pass.faces.DrawSectionBlocks(module, face, {frame.x0, frame.y}, groups);
    const ChainClearance reach = ReachOf(module, face, frame, pass.faces, blocks);
    if (!ModuleFace::IsPlan(face) && !module.upperLine && !module.baseFrame.empty())
        pass.faces.DrawBaseFrame(frame, face);
    if (m_sources.baseFramePlan && face == ModuleFace::kBottom && !module.baseFrame.empty())
        pass.faces.DrawBaseFramePlan(module, index, frame);
    const CArrayCad doors =
        DoorFrameProfiles::Make(module, m_casing.profileWidth, m_unit.GetSides().inspection,
                                DoorFrameProfiles::RecordIdOf(IsCompartment(module), m_sources.techCompartmentOnly));
    // in the front views a lower module's entities stand on the sheet's base line
    const double entityY = ModuleFace::IsFront(face) && IsLowerModule(module, face) ? sheetY : frame.y;
    for (const CArrayCad* list : {&module.cadObjects, &doors})
        for (const infoOggettiCad& entity : *list)
            if (entity.Num1 == face)   // the entities of the other faces belong to their own views
                groups.Add(entity.group, pass.builder.DrawEntity(entity, frame.x0, entityY));
    groups.MakeBlocks();
    MirrorSections(module, face, frame, first);
    return DrawnModule{index, frame, reach};
}

// The sections drawn with their air the other way, then the return part's modules of a stacked
// or split unit (a stacked unit's sections turn with their module only).
void ProductionSheet::MirrorSections(const infoPannelliSezione& module, int face, const FaceFrame& frame, int first)
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    const bool stacked = geometry.IsStacked();
    const bool split = geometry.GetSplitSectionIndex() >= 0;
    SectionMirroring mirroring(*m_drawing, first);
    if (SectionMirroring::TurnsSections(face) && !stacked)
        mirroring.MirrorSections(module, frame, m_unit.GetPosRipresa() + 1);
    if (SectionMirroring::TurnsModule(module, face, stacked || split))
        mirroring.MirrorModule(module, ModuleAxis(frame));
}

// A module of the lower row: not an upper-row module seen from outside the side views, nor a
// module of a stacked unit's return part that stands off the upper row.
bool ProductionSheet::IsLowerModule(const infoPannelliSezione& module, int face) const
{
    if (module.upperLine && !ModuleFace::IsSide(face))
        return false;
    const bool returnPart = m_unit.GetGeometry().IsStacked() && module.returnPart && !(module.supplyStart && module.piece == 1);
    return !(returnPart && !module.upperLine);
}

double ProductionSheet::ModuleAxis(const FaceFrame& frame) const
{
    return SectionMirroring::ModuleAxis(frame, m_unit.GetGeometry().GetSplitSectionIndex() >= 0, m_deck.upperRun);
}

// The dimension lines of the panel chains around the viewed face: the chain above has its line
// one placement offset beyond the points it is given, the chain below on its given y.
ProductionSheet::PanelChainLines ProductionSheet::PanelChainLinesOf(const ModuleFaceDrawer& faces,
                                                                    const infoPannelliSezione& module, int face,
                                                                    const FaceFrame& frame, ChainClearance clearance)
{
    PanelChainLines lines;
    if (const std::optional<double> y = faces.ChainY(module, face, ModuleFace::Edge::Above, frame, clearance))
        lines.above = *y + kPanelLayerOffset;
    lines.below = faces.ChainY(module, face, ModuleFace::Edge::Below, frame, clearance);
    return lines;
}

// Below a lower-row module (above an upper-row one, and above the technical compartment on
// the connection side 0 of the plan views), beyond the panel chain on that side: the chain of
// its sections, then the module length with its prefix one spacing further out. Below the unit
// their extension lines reach up from the line, above it their line stands one placement
// offset above the points (ProductionDrawingBuilder::kChainBelow, kChainAbove). The front
// views dimension the module's width below it (above it on the upper row).
void ProductionSheet::DrawDimensionChain(ProductionDrawingBuilder& builder, const infoPannelliSezione& module,
                                         int index, int face, const FaceFrame& frame, const PanelChainLines& panelChains)
{
    const double s = kDimensionSpacing;
    const QString layer = QString::fromLatin1(kModuleDimensionLayer);
    const double end = ModuleFaceDrawer::OuterEnd(frame);
    double below = frame.y - m_baseFrameHeight - 2.0 * s - GetBottomDimensionOffset(m_sources.printRendering);
    if (ModuleFace::IsFront(face)) {
        const double line = module.upperLine ? frame.y + module.height + s : below;
        builder.AddHorizontalDimension(frame.x0, line, end, line, -1.0, layer, QString());
        return;
    }
    const double top = frame.y + (ModuleFace::IsPlan(face) ? module.width : module.height);
    const bool above = module.upperLine || (ModuleFace::IsPlan(face) && IsCompartment(module) &&
                                            !TechCompartment::BelowThePlan(m_unit));
    if (panelChains.below)
        below = std::min(below, *panelChains.below - s);
    const double firstAbove = std::max(top + kPanelLayerOffset, panelChains.above.value_or(top) + s);
    // the y each chain is given: its line below the unit, its line less the offset above it;
    // both move towards the unit by the spacings the panel chains' layer state frees
    const double shift = m_panelShift * s;
    const double sectionY = above ? firstAbove - kPanelLayerOffset - shift : below + shift;
    const double moduleY = above ? sectionY + s : sectionY - s;
    const int code = above ? ProductionDrawingBuilder::kChainAbove : ProductionDrawingBuilder::kChainBelow;
    // a module that starts or ends inside its deck meets its neighbour at a joint: the section
    // links there reach half the double panel further, across the joint
    const CBaseSect* first = module.sections.empty() ? nullptr : module.sections.front();
    const CBaseSect* last = module.sections.empty() ? nullptr : module.sections.back();
    const double startAllowance = first && first->IsModuleStart() && !first->IsLevelStart() ? HalfPanel(module) : 0.0;
    const double endAllowance = last && last->IsModuleEnd() && !last->IsLevelEnd() ? HalfPanel(module) : 0.0;
    double x = frame.x0 + frame.p1;
    for (size_t i = 0; i < module.sections.size(); ++i) {
        const CBaseSect* section = module.sections[i];
        const double from = x - (section == first ? startAllowance : 0.0);
        x += module.SectionSpan(i);
        const double to = x + (section == last ? endAllowance : 0.0);
        builder.AddPlacedDimension(from, sectionY, to, sectionY, code, -1.0, layer, QString());
    }
    const QString prefix = module.name == infoPannelliSezione::kTechCompartmentName
                               ? module.name + QLatin1Char(' ')
                               : GetModuleDimensionPrefix(m_sources.moduleText, index, face);
    builder.AddPlacedDimension(frame.x0, moduleY, end, moduleY, code, -1.0, layer, prefix);
    if (!above && !IsCompartment(module))
        m_lowestChainY = std::min(m_lowestChainY, moduleY);
    if (above && module.upperLine)
        m_highestChainY = std::max(m_highestChainY, moduleY + kPanelLayerOffset);
}

double ProductionSheet::HalfPanel(const infoPannelliSezione& module) const
{
    const int code = static_cast<int>(module.thicknessCode);
    const std::optional<ProductionCasing> own = code > 0 ? ProductionCasing::Make(m_casing.serie, code) : std::nullopt;
    return (own ? own->doublePanel : m_casing.doublePanel) / 2.0;
}

// The sources' values of a block; without them every code is left empty.
CadBlockTextValues ProductionSheet::BlockValues(const CBaseSect* section) const
{
    if (m_sources.blockValues)
        return m_sources.blockValues(section);
    const auto empty = [](int, const QString&) { return QString(); };
    return {empty, empty, section != nullptr};
}

QString ProductionSheet::TitleBlockName(double width, double height, bool offerDimensions, bool* sideStrip)
{
    const bool landscape = width > height;
    const double w = width / kSheetScale;
    const double h = height / kSheetScale;
    int format = kSmallestFormat;
    bool side = true;
    for (; format >= 0; --format) {
        const double shortSide = kPaper[format][0];
        const double longSide = kPaper[format][1];
        const double across = landscape ? shortSide : longSide;   // the paper's height
        const double along = landscape ? longSide : shortSide;    // its width
        if (across - kBottomStrip >= h && along >= w) {
            side = false;
            break;
        }
        if (along - kSideStrip >= w && across >= h)
            break;
    }
    if (sideStrip)
        *sideStrip = side;
    const bool upright = !landscape && offerDimensions;
    const int index = offerDimensions ? format : format - kProductionPaperStep;
    return QStringLiteral("%1%2").arg(upright ? QLatin1String("CartiglioVA") : QLatin1String("CartiglioOA"))
        .arg(std::max(index, 0));
}

int ProductionSheet::FrameScale(double width, double height, int index, bool landscapeFrame, bool* sideStrip)
{
    static constexpr int kScales[] = {20, 25, 30, 40, 50, 75, 100, 150, 200, 500};
    const int format = std::clamp(index, 0, kSmallestFormat);
    const double along = kPaper[format][landscapeFrame ? 1 : 0];   // the paper's width
    const double across = kPaper[format][landscapeFrame ? 0 : 1];  // its height
    for (const int scale : kScales) {
        const double w = width / scale;
        const double h = height / scale;
        const bool below = across - kBottomStrip >= h && along >= w;
        if (below || (along - kSideStrip >= w && across >= h)) {
            if (sideStrip)
                *sideStrip = !below;
            return scale;
        }
    }
    if (sideStrip)
        *sideStrip = true;
    return kScales[std::size(kScales) - 1];
}

// The title block that holds the drawing at 1:20, centred on it with its title strip clear of
// the drawing, and filled. A drawing that even the largest frame does not hold at 1:20 gets
// that frame enlarged to the first usual scale that holds it, and the scale its title block
// states is that one.
void ProductionSheet::PlaceTitleBlock(CatalogueBlockPlacer& placer)
{
    CadDrawing& drawing = *m_drawing;
    const CadExtents box = drawing.Extents();
    const double width = box.IsEmpty() ? 0.0 : box.Width();
    const double height = box.IsEmpty() ? 0.0 : box.Height();
    bool sideStrip = true;
    const QString name = TitleBlockName(width, height, m_sources.printRendering, &sideStrip);
    bool fittedStrip = sideStrip;
    const int scale = FrameScale(width, height, name.right(1).toInt(), name.startsWith(QLatin1String("CartiglioOA")),
                                 &fittedStrip);
    if (scale != kSheetScale)
        sideStrip = fittedStrip;
    CadEntity* frame = placer.InsertCatalogueBlock({name, 0.0, 0.0});
    if (!frame)
        return;
    if (scale != kSheetScale)
        frame->Transform(QTransform::fromScale(scale / kSheetScale, scale / kSheetScale));
    if (!box.IsEmpty()) {
        const CadExtents area = drawing.Extents(*frame);
        QPointF centre = box.Centre();
        if (sideStrip)
            centre.rx() += kSideStrip * scale / 2.0;
        else
            centre.ry() -= kBottomStrip * scale / 2.0;
        frame->Move(centre.x() - area.Centre().x(), centre.y() - area.Centre().y());
    }
    // the filter blocks number the filters from 1; the unit keeps its own numbering
    int groupId = 0;
    m_unit.NumberFiltersAfresh([&] { groupId = FillTitleArea(placer, frame->Id()); });
    if (scale != kSheetScale)
        StateFrameScale(groupId, scale);
}

// The title area's group within the frame `frameId`: the frame's own texts and, unless the
// offer's dimensions are shown, the blocks of the unit's sections. Returns the group's id.
int ProductionSheet::FillTitleArea(CatalogueBlockPlacer& placer, int frameId)
{
    std::vector<TitleAreaBlock> blocks;
    if (!m_sources.printRendering) {
        const auto inCatalogue = [this](const QString& name) {
            return m_sources.findBlockFile && m_sources.findBlockFile(name) != nullptr;
        };
        blocks = TitleAreaLayout::UnitBlocks(m_unit, inCatalogue, [this](const CBaseSect* s) { return BlockValues(s); });
    }
    const int groupId = m_drawing->Add(CadEntity::Group())->Id();
    TitleAreaLayout(*m_drawing, placer, m_sources.tableScale).Fill(groupId, frameId, BlockValues(nullptr), blocks);
    return groupId;
}

// The frame's statement of its scale, "Scala 1:20" as the library draws it, says `scale`.
void ProductionSheet::StateFrameScale(int groupId, int scale)
{
    CadEntity* group = m_drawing->Find(groupId);
    if (!group)
        return;
    const QString drawn = QStringLiteral("Scala 1:%1").arg(static_cast<int>(kSheetScale));
    for (const auto& part : group->Children()) {
        if (part->Kind() == CadEntityKind::Text && part->TextValue().contains(drawn))
            part->SetTextValue(QString(part->TextValue()).replace(drawn, QStringLiteral("Scala 1:%1").arg(scale)));
    }
}
