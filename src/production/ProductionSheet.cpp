#include "production/ProductionSheet.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/cad/DxfReader.h"
#include "production/DoorFrameProfiles.h"
#include "production/ProductionDrawingBuilder.h"
#include "production/TitleAreaLayout.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kProfileLayer = "profili";
constexpr const char* kPanelLayer = "PANNELLIP";
constexpr const char* kOmegaLayer = "PROFILIOMEGA";
constexpr const char* kModuleDimensionLayer = "QUOTEPANNELLI";
constexpr const char* kConstructionBlock = "CarattCostruttive";
constexpr int kPenByLayer = -3;
constexpr int kTextNoCasing = 171000;
constexpr int kTextNotPanelised = 171007;
constexpr int kSideWall = ProductionSheet::kSideViewFace + 1;   // walls are numbered from 1
constexpr int kOtherSideFace = 3;
constexpr double kJointProfile = 36.0;
constexpr double kJointShift = 14.0;
constexpr double kInnerOffsetSerie34 = 12.9;
// Title blocks from the smallest sheet (A4) to the largest (A0), landscape.
constexpr int kSmallestFormat = 4;
constexpr int kLargestFormat = 0;

// The value of a module's start or end profile: its own when given, else the series'.
double ProfileOr(double own, double series) { return own > 0.0 ? own : series; }

// The length of the lower row: its modules with their start and end profiles, mm.
double LowerRowLength(const std::vector<infoPannelliSezione>& modules, double seriesProfile)
{
    double length = 0.0;
    for (const infoPannelliSezione& m : modules) {
        if (!m.upperLine && m.name != infoPannelliSezione::kTechCompartmentName)
            length += ProfileOr(m.startProfile, seriesProfile) + m.length + ProfileOr(m.endProfile, seriesProfile);
    }
    return length;
}

// The corner offset of the side faces: half the double panel less the clearance on series 1
// and 2, else the profile width.
double CornerOffset(const ProductionCasing& casing)
{
    return casing.serie <= 2 ? casing.doublePanel / 2.0 - casing.clearance : casing.profileWidth;
}

double InnerOffset(const ProductionCasing& casing) { return casing.serie >= 3 ? kInnerOffsetSerie34 : 0.0; }

} // namespace

ProductionSheet::ProductionSheet(const COffer& unit, ProductionSheetSources sources)
    : m_unit(unit), m_sources(std::move(sources))
{
}

std::pair<double, double> ProductionSheet::ComputeStartPositions(const std::vector<infoPannelliSezione>& modules)
{
    constexpr double none = std::numeric_limits<double>::max();
    double lower = none;
    double upper = none;
    for (const infoPannelliSezione& m : modules) {
        if (m.name == infoPannelliSezione::kTechCompartmentName)
            continue;
        double& row = m.upperLine ? upper : lower;
        row = std::min(row, m.startX);
    }
    return {lower == none ? 0.0 : lower, upper == none ? 0.0 : upper};
}

QString ProductionSheet::GetModuleDimensionPrefix(const QString& moduleText, int moduleIndex, int viewFace)
{
    if (viewFace != kSideViewFace && viewFace != kOtherSideFace)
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
    return (data && data->IsPanelised()) || UnitPanelisation(unit).RecalcStructure(true, error);
}

std::unique_ptr<CadDrawing> ProductionSheet::Build(QString& error)
{
    m_problems.clear();
    const UnitProductionData* data = UnitProductionData::Find(m_unit);
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    if (!data || !data->IsPanelised() || !casing) {
        error = g_Language.GetText(casing ? kTextNotPanelised : kTextNoCasing);
        return nullptr;
    }
    m_casing = *casing;
    std::unique_ptr<CadDrawing> drawing =
        DxfReader::Read(QDir(m_sources.cadFolder).filePath(QString::fromLatin1(kTemplateFile)), error);
    if (!drawing)
        return nullptr;
    m_drawing = drawing.get();
    ProductionDrawingContext context;
    context.viewTextHeight = DimensionTextHeight(m_unit.GetSectionCount(), LowerRowLength(data->modules, m_casing.profileWidth));
    context.hatchWidth = m_unit.GetGeometry().GetInnerWidth(m_unit.GetSectionCount());
    context.report = [this](const QString& m) { Problem(m); };
    ProductionDrawingBuilder builder(*drawing, context);
    m_rowStarts = ComputeStartPositions(data->modules);
    for (size_t m = 0; m < data->modules.size(); ++m)
        DrawModule(builder, data->modules[m], static_cast<int>(m));
    CadBlockLibrary libraries;
    CatalogueBlockPlacer placer(*drawing, libraries, m_sources.findBlockFile, m_sources.cadFolder, 0,
                                [this](const QString& m) { Problem(m); });
    PlaceTitleBlock(placer);
    m_drawing = nullptr;
    return drawing;
}

// The side view of module `index`, each row drawn from x 0 (the junction end of a stacked unit);
// the technical compartment shows in the plan views only.
void ProductionSheet::DrawModule(ProductionDrawingBuilder& builder, const infoPannelliSezione& module, int index)
{
    if (module.name == infoPannelliSezione::kTechCompartmentName || !module.active)
        return;
    const double x0 = module.startX - (module.upperLine ? m_rowStarts.second : m_rowStarts.first);
    const double y = module.startY;
    const double p1 = ProfileOr(module.startProfile, m_casing.profileWidth);
    const double p2 = ProfileOr(module.endProfile, m_casing.profileWidth);
    DrawFrame(x0, y, module.length, module.height - 2.0 * m_casing.profileOffset - 2.0 * m_casing.clearance, p1, p2);
    const double innerX = x0 + p1;
    const double innerY = y + CornerOffset(m_casing);
    const infoPareteSezione& wall = module.Wall(kSideWall);
    DrawPanels(wall, innerX, innerY);
    DrawOmegas(builder, wall, innerX, innerY);
    DrawDimensionChain(builder, module, index, x0, y, p1, p2);
    const CArrayCad doors = DoorFrameProfiles::Make(module, m_casing.profileWidth, m_unit.GetSides().inspection);
    for (const CArrayCad* list : {&module.cadObjects, &doors})
        for (const infoOggettiCad& entity : *list)
            if (entity.Num1 == kSideViewFace)   // the entities of the other walls belong to their own views
                builder.DrawEntity(entity, x0, y);
}

// The frame profiles of the viewed face as lines: inner and outer lines of the start and end
// profiles, of the bottom and of the top (series 2 has a third line at both).
void ProductionSheet::DrawFrame(double x0, double y, double length, double span, double p1, double p2)
{
    const double k = m_casing.clearance;
    const double h = CornerOffset(m_casing);
    const double z = InnerOffset(m_casing);
    const double w = m_casing.profileWidth;
    const double x1 = x0 + length;
    const double j = y + h + k;
    const double u = p2 == kJointProfile ? kJointShift : 0.0;
    const double v = p1 == kJointProfile ? kJointShift : 0.0;
    const double top = y + 2.0 * (k + h) + span;
    std::vector<std::pair<QPointF, QPointF>> lines = {
        {{x1 + p1 + z, j}, {x1 + p1 + z, j + span}},
        {{x1 + p1 + p2, j - k}, {x1 + p1 + p2, j + span + k}},
        {{x0 + p1 - z, j}, {x0 + p1 - z, j + span}},
        {{x0, j - k}, {x0, j + span + k}},
        {{x0 + w - v, y}, {x1 + w + u, y}},
        {{x0 + w + k - v, y + h - z}, {x1 + w - k + u, y + h - z}},
        {{x0 + w - v, top}, {x1 + w + u, top}},
        {{x0 + w + k - v, top - h + z}, {x1 + w - k + u, top - h + z}},
    };
    if (m_casing.serie == 2) {
        lines.push_back({{x0 + w - v, j}, {x1 + w + u, j}});
        lines.push_back({{x0 + w - v, y + h + span + k}, {x1 + w + u, y + h + span + k}});
    }
    for (const auto& [a, b] : lines)
        AddOnLayer(kProfileLayer, CadEntity::Line(a, b));
}

// Each panel of the wall as its outline, inside its opening (the edge gap all round); an
// opening without a panel stays empty.
void ProductionSheet::DrawPanels(const infoPareteSezione& wall, double x, double y)
{
    const double gap = ProductionCasing::kPanelEdgeGap;
    for (const svilPann& panel : wall.Sviluppi) {
        if (panel.bEmpty)
            continue;
        const QPointF a(x + panel.posx + gap, y + panel.posy + gap);
        AddOnLayer(kPanelLayer, CadEntity::Rectangle(a, a + QPointF(panel.x, panel.y)));
    }
}

// The omega profiles of the wall: a double line of the omega width, or a single line for a
// division without a profile; profiles the panelisation ignores are not drawn.
void ProductionSheet::DrawOmegas(ProductionDrawingBuilder& builder, const infoPareteSezione& wall, double x, double y)
{
    const double width = m_casing.corner;
    const QString layer = QString::fromLatin1(kOmegaLayer);
    for (const infoOmega& r : wall.Omega) {
        if (r.ESCLUDI)
            continue;
        QPointF a;
        QPointF b;
        const double centre = r.SOLODIVISIONE ? 0.0 : width / 2.0;
        if (r.ORIZZONTALE) {
            a = QPointF(x + r.POSXOMEGA, y + r.POSYOMEGA + centre);
            b = a + QPointF(r.LUNGHEZZA, 0.0);
        } else {
            a = QPointF(x + r.POSXOMEGA + centre, y + r.POSYOMEGA);
            b = a + QPointF(0.0, r.LUNGHEZZA);
        }
        if (!r.SOLODIVISIONE) {
            builder.AddDoubleLine(a.x(), a.y(), b.x(), b.y(), width, layer);
            continue;
        }
        if (CadEntity* line = m_drawing->AddOnLayer(layer, CadEntity::Line(a, b)))
            ProductionDrawingBuilder::SetGraphicPenColor(line, kPenByLayer);
        else
            Problem(QStringLiteral("Layer %1 non trovato").arg(layer));
    }
}

// Below a lower-row module (above an upper-row one): the chain of its sections next to the
// unit, then the module length with its prefix one spacing further out.
void ProductionSheet::DrawDimensionChain(ProductionDrawingBuilder& builder, const infoPannelliSezione& module,
                                         int index, double x0, double y, double p1, double p2)
{
    const double s = kDimensionSpacing;
    const double sectionLine = module.upperLine ? y + module.height + s
                                                : y - 2.0 * s - GetBottomDimensionOffset(m_sources.printRendering);
    const double moduleLine = module.upperLine ? sectionLine + s : sectionLine - s;
    const QString layer = QString::fromLatin1(kModuleDimensionLayer);
    double x = x0 + p1;
    for (const CBaseSect* section : module.sections) {
        const double length = section->GetLength();
        builder.AddHorizontalDimension(x, sectionLine, x + length, sectionLine, -1.0, layer, QString());
        x += length;
    }
    const QString prefix = GetModuleDimensionPrefix(m_sources.moduleText, index, kSideViewFace);
    builder.AddHorizontalDimension(x0, moduleLine, x0 + p1 + module.length + p2, moduleLine, -1.0, layer, prefix);
}

// The sources' values of a block; without them every code is left empty.
CadBlockTextValues ProductionSheet::BlockValues(const CBaseSect* section) const
{
    if (m_sources.blockValues)
        return m_sources.blockValues(section);
    const auto empty = [](int, const QString&) { return QString(); };
    return {empty, empty, section != nullptr};
}

// The smallest landscape title block whose drawing area (left of the title area) holds the
// unit's drawing with a margin, placed around it and filled; the largest when none holds it.
void ProductionSheet::PlaceTitleBlock(CatalogueBlockPlacer& placer)
{
    CadDrawing& drawing = *m_drawing;
    const CadExtents box = drawing.Extents();
    const double x = box.IsEmpty() ? 0.0 : box.Min().x() - kFrameMargin;
    const double y = box.IsEmpty() ? 0.0 : box.Min().y() - kFrameMargin;
    CadEntity* frame = nullptr;
    for (int format = kSmallestFormat; format >= kLargestFormat && !frame; --format) {
        frame = placer.InsertCatalogueBlock({QStringLiteral("CartiglioOA%1").arg(format), x, y});
        if (!frame || format == kLargestFormat)
            continue;
        const CadExtents area = drawing.Extents(*frame);
        if (area.Width() < box.Width() + TitleAreaLayout::kFirstColumn + 2.0 * kFrameMargin ||
            area.Height() < box.Height() + 2.0 * kFrameMargin) {
            drawing.Remove(frame->Id());
            frame = nullptr;
        }
    }
    if (!frame)
        return;
    const CadBlockTextValues unitValues = BlockValues(nullptr);
    std::vector<TitleAreaBlock> blocks;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        blocks.push_back({QStringLiteral("SEZ%1").arg(section->GetKind(), 2, 10, QLatin1Char('0')), BlockValues(section)});
    }
    blocks.push_back({QString::fromLatin1(kConstructionBlock), unitValues});
    const int groupId = drawing.Add(CadEntity::Group())->Id();
    TitleAreaLayout(drawing, placer, 0.0).Fill(groupId, frame->Id(), unitValues, blocks);
}
