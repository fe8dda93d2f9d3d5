// The production sheet of panelised units made from the demo drawing template and block
// libraries: module frames where the panelisation puts the modules, the side-wall panels, the
// module dimension chains with their prefix, the sections' own entities moved to their module,
// the title block with its tables, and the problems of a unit whose blocks are missing.
// Series 2 casing (hand values): profile 50 mm, joint profile 36 at a junction, clearance 20,
// double panel 70 (code 1), corner offset 70 / 2 - 20 = 15 mm, walls 1040 - 70 + 40 = 1010 mm high.
// A side view's frame spans the module height less twice the profile offset (the same 15) and
// twice the clearance, 1040 - 30 - 40 = 970 mm, so its top line stands 2 x (20 + 15) + 970 =
// 1040 mm above the row: at the module's own height.
#include "support/DemoBlockFiles.h"

#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/ValueCodes.h"
#include "production/ModuleFace.h"
#include "production/ModuleSizeForm.h"
#include "production/PanelModuleAdapter.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionSheet.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/HumidifierType.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace {

constexpr double kProfile = 50.0;
constexpr double kJoint = 36.0;
constexpr double kCornerOffset = 15.0;
constexpr double kGap = 1.5;
constexpr double kPanelThickness = 35.0;
// The module chains' lines lie below the bottom face's panel chains (the lowest, beside the
// joint profile, has its line 36 + 20 + 50 + 200 = 306 mm below the unit) and the unit's overall length (four spacings and 200 mm below).
constexpr double kFloorChain = -(36.0 + 20.0 + 50.0 + 200.0);
constexpr double kOverallLength = -(4 * 120.0 + 200.0);

class ProductionSheetTest : public ::testing::Test
{
protected:
    std::unique_ptr<CadDrawing> Build(const std::vector<PanelSectionSpec>& sections, QString& error, int serie = 2)
    {
        FillPanelUnit(m_unit, serie, sections);
        if (!ProductionSheet::EnsurePanelised(m_unit, error))
            return nullptr;
        ProductionSheet sheet(m_unit, Sources());
        auto drawing = sheet.Build(error);
        m_problems = sheet.Problems();
        return drawing;
    }
    ProductionSheetSources Sources() const
    {
        ProductionSheetSources sources;
        sources.cadFolder = DemoBlockFiles::Folder();
        sources.findBlockFile = [this](const QString& n) { return m_files.Find(n); };
        sources.moduleText = QStringLiteral("Modulo");
        sources.blockValues = BlockValues;
        return sources;
    }
    // Unit code n shows "U<n>"; a section's code "S<position>.<n>"; a text id "T<n>" (a
    // section's "/d0" is its position).
    static CadBlockTextValues BlockValues(const CBaseSect* section)
    {
        const int position = section ? section->GetPosition() : 0;
        CadBlockTextValues values;
        values.value = [position](int at, const QString& text) {
            const int code = ValueCodes::NumberAfter(text, at);
            return position ? QStringLiteral("S%1.%2").arg(position).arg(code) : QStringLiteral("U%1").arg(code);
        };
        values.codeText = [](int at, const QString& text) { return QStringLiteral("T%1").arg(ValueCodes::NumberAfter(text, at)); };
        values.section = section != nullptr;
        values.position = position;
        return values;
    }
    static std::vector<const CadEntity*> OnLayer(const CadDrawing& drawing, const QString& layer, CadEntityKind kind)
    {
        std::vector<const CadEntity*> found;
        for (const auto& e : drawing.Entities()) {
            if (e->Kind() == kind && e->Layer().compare(layer, Qt::CaseInsensitive) == 0)
                found.push_back(e.get());
        }
        return found;
    }
    // The panels of the viewed side wall: the faces around it show theirs edge-on, as strips of
    // the panel thickness (35 mm).
    static std::vector<const CadEntity*> SideWallPanels(const CadDrawing& drawing)
    {
        std::vector<const CadEntity*> panels;
        for (const CadEntity* p : OnLayer(drawing, QStringLiteral("PANNELLIP"), CadEntityKind::Polyline)) {
            const CadExtents box = drawing.Extents(*p);
            if (box.Width() > kPanelThickness && box.Height() > kPanelThickness)
                panels.push_back(p);
        }
        return panels;
    }
    // A horizontal dimension on "QUOTEPANNELLI": the y of its points and of its line.
    using Chain = std::pair<double, double>;
    std::set<Chain> Chains(int face, bool print)
    {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        sources.printRendering = print;
        sources.viewFace = face;
        QString error;
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        EXPECT_TRUE(drawing) << error.toStdString();
        std::set<Chain> chains;
        if (!drawing)
            return chains;
        for (const CadEntity* d : OnLayer(*drawing, QStringLiteral("QUOTEPANNELLI"), CadEntityKind::Dimension))
            if (d->Points()[0].y() == d->Points()[1].y())
                chains.insert({d->Points()[0].y(), d->Points()[2].y()});
        return chains;
    }
    static bool HasPoint(const std::vector<const CadEntity*>& entities, QPointF p)
    {
        for (const CadEntity* e : entities) {
            for (QPointF q : e->Points()) {
                if (std::abs(q.x() - p.x()) < 1e-6 && std::abs(q.y() - p.y()) < 1e-6)
                    return true;
            }
        }
        return false;
    }
    // Every text of the drawing, groups included.
    static QStringList Texts(const CadDrawing& drawing)
    {
        QStringList texts;
        std::function<void(const CadEntity&)> walk = [&](const CadEntity& e) {
            if (e.Kind() == CadEntityKind::Text)
                texts << e.TextValue();
            for (const auto& child : e.Children())
                walk(*child);
        };
        for (const auto& e : drawing.Entities())
            walk(*e);
        return texts;
    }

    DemoBlockFiles m_files;
    COffer m_unit;
    QStringList m_problems;
};

} // namespace

TEST_F(ProductionSheetTest, ModulesStandWhereThePanelisationPutsThemWithTheirPanels)
{
    QString error;
    auto drawing = Build({{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}}, error);
    ASSERT_TRUE(drawing) << error.toStdString();
    const auto profiles = OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Line);
    // module 1: 1100 mm from x 0, ending in the joint profile; module 2 against it, where the
    // panelisation starts it: 50 + 1100 + 36 = 1186, beginning with the joint profile
    constexpr double kSecond = kProfile + 1100.0 + kJoint;
    EXPECT_TRUE(HasPoint(profiles, {0.0, kCornerOffset}));                                   // start profile, outer
    EXPECT_TRUE(HasPoint(profiles, {kSecond, kCornerOffset}));                               // end profile, outer
    EXPECT_TRUE(HasPoint(profiles, {kSecond + kJoint + 1200.0 + kProfile, kCornerOffset}));  // module 2 ends
    // one panel per side wall: 1100 - 3 by 1010 - 3, inside the frame and its edge gap
    const auto panels = SideWallPanels(*drawing);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_TRUE(HasPoint(panels, {kProfile + kGap, kCornerOffset + kGap}));
    EXPECT_TRUE(HasPoint(panels, {kProfile + kGap + 1097.0, kCornerOffset + kGap + 1007.0}));
    EXPECT_TRUE(HasPoint(panels, {kSecond + kJoint + kGap, kCornerOffset + kGap}));
    EXPECT_TRUE(m_problems.isEmpty()) << m_problems.join(QLatin1Char('\n')).toStdString();
}

// A side and a front view draw a one-module unit (sections 1040 mm high, panels of code 1,
// double panel 70) at its height on every series: the frame spans the height less twice the
// profile offset o and twice the clearance k, S = 1040 - 2o - 2k, between corners o high, so its
// outer start profile runs from o to o + S + 2k = 1040 - o and its top line stands at
// 2(k + o) + S = 1040. By hand, o = half the double panel less the clearance on series 1 and 2,
// else the profile width: series 1 o = 35 - 15 = 20 (k 15, S 970); series 2 o = 35 - 20 = 15
// (k 20, S 970); series 3 o = 40 (k 5, S 950); series 4 o = 60 (k 20, S 880). The roof's
// panels, seen edge-on above the frame, lie on the module: from 1040 to 1040 + 35.
TEST_F(ProductionSheetTest, TheSideAndFrontFramesStandAtTheModulesHeightOnEverySeries)
{
    struct Case
    {
        int serie;
        double offset;
    };
    for (const Case c : {Case{1, 20.0}, Case{2, 15.0}, Case{3, 40.0}, Case{4, 60.0}}) {
        QString error;
        COffer unit;
        FillPanelUnit(unit, c.serie, {{kCellFilter, 600.0}, {kFan, 1200.0}});
        ASSERT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
        ASSERT_DOUBLE_EQ(UnitProductionData::Of(unit).modules.at(0).height, 1040.0);
        for (int face : {ModuleFace::kRightSide, ModuleFace::kInletFront}) {
            ProductionSheetSources sources = Sources();
            sources.titleBlock = false;
            sources.viewFace = face;
            auto drawing = ProductionSheet(unit, sources).Build(error);
            ASSERT_TRUE(drawing) << error.toStdString();
            double top = 0.0;
            const auto profiles = OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Line);
            for (const CadEntity* line : profiles)
                for (QPointF p : line->Points())
                    top = std::max(top, p.y());
            EXPECT_DOUBLE_EQ(top, 1040.0) << "series " << c.serie << ", face " << face;
            EXPECT_TRUE(HasPoint(profiles, {0.0, c.offset}) && HasPoint(profiles, {0.0, 1040.0 - c.offset}))
                << "series " << c.serie << ", face " << face << ": the outer start profile";
            // the roof's panels seen edge-on lie on it: 35 mm from 1040 up
            bool roof = false;
            for (const CadEntity* p : OnLayer(*drawing, QStringLiteral("PANNELLIP"), CadEntityKind::Polyline)) {
                const CadExtents box = drawing->Extents(*p);
                roof = roof || (box.Min().y() == 1040.0 && box.Max().y() == 1040.0 + kPanelThickness);
            }
            EXPECT_TRUE(roof) << "series " << c.serie << ", face " << face << ": the roof on the module";
        }
    }
}

// Series 1 (profile 40, corner offset 70 / 2 - 15 = 20): the return part of a stacked unit
// stands on the upper line (2 x 20 + 1030 = 1070 mm up) and both rows start at the junction end,
// x 0; the return module's chain lies above it.
TEST_F(ProductionSheetTest, BothRowsOfAStackedUnitStartAtTheJunctionEnd)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    QString error;
    auto drawing = Build({{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}}, error, 1);
    ASSERT_TRUE(drawing) << error.toStdString();
    const auto profiles = OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Line);
    EXPECT_TRUE(HasPoint(profiles, {0.0, 20.0}));                    // supply module, start profile
    EXPECT_TRUE(HasPoint(profiles, {0.0, 1070.0 + 20.0}));           // return module, start profile
    EXPECT_TRUE(HasPoint(profiles, {1800.0 + 2 * 40.0, 1070.0 + 20.0}));
    double lowest = 0.0;
    double highest = 0.0;
    for (const CadEntity* d : OnLayer(*drawing, QStringLiteral("QUOTEPANNELLI"), CadEntityKind::Dimension)) {
        lowest = std::min(lowest, d->Points()[0].y());
        highest = std::max(highest, d->Points()[0].y());
    }
    EXPECT_LT(lowest, 0.0);             // the supply chain below the unit
    EXPECT_GT(highest, 1070.0 + 1040.0);   // the return chain above it
}

// In plan the return row stands the lower row's width and the view gap above the supply row;
// with the offer's dimensions three dimension rows fewer lie between them: 3 x 120 = 360 mm.
TEST_F(ProductionSheetTest, TheOfferDimensionsBringThePlansUpperRowCloser)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    FillPanelUnit(m_unit, 1, {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    const auto highestProfile = [&](bool offerDimensions) {
        ProductionSheetSources sources = Sources();
        sources.viewFace = ModuleFace::kTop;
        sources.titleBlock = false;
        sources.printRendering = offerDimensions;
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        double highest = -1e9;
        for (const CadEntity* line : OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Line))
            for (const QPointF& p : line->Points())
                highest = std::max(highest, p.y());
        return highest;
    };
    EXPECT_NEAR(highestProfile(false) - highestProfile(true), 360.0, 1e-6);
}

// The plan's return row stands the supply part's inner width, the casing's clearance outside
// it on both sides and the view gap above the supply row. Series 1 with 35 mm panels: inner
// width 1530 mm, clearance 70 / 2 - 15 = 20 mm, a stacked unit's gap 1000 mm:
// 1530 + 2 x 20 + 1000 = 2570 mm between the rows' lowest profiles.
TEST_F(ProductionSheetTest, ThePlansUpperRowStandsTheInnerWidthBothClearancesAndTheGapAbove)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    FillPanelUnit(m_unit, 1, {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    ProductionSheetSources sources = Sources();
    sources.viewFace = ModuleFace::kTop;
    sources.titleBlock = false;
    auto drawing = ProductionSheet(m_unit, sources).Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    std::vector<double> ys;
    for (const CadEntity* line : OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Line))
        for (const QPointF& p : line->Points())
            ys.push_back(p.y());
    ASSERT_FALSE(ys.empty());
    const double lower = *std::min_element(ys.begin(), ys.end());
    constexpr double kBeyondTheLowerRow = 2000.0;   // mm: past the lower row's 1530 + profiles
    double upper = 1e9;
    for (const double y : ys)
        if (y > lower + kBeyondTheLowerRow)
            upper = std::min(upper, y);
    EXPECT_NEAR(upper - lower, 1530.0 + 2.0 * 20.0 + 1000.0, 1e-6);
}

// The sections' drawings that reach across the plan beyond their module move the upper row
// further up by the largest reach above a module and the largest below one, of either plan
// view. Series 1 stacked unit (hand values): the supply module's roof drawing reaches 400 mm
// past its wall (its outer top at 1530 + 2 x 40 = 1610 above its row, the drawing to 2010) and
// the return module's floor drawing 250 mm below its own: the upper row stands
// 1530 + 2 x 20 + 1000 + 400 + 250 = 3220 mm above the lower one, in both plans; without the
// drawings 2570 (ThePlansUpperRowStands...).
TEST_F(ProductionSheetTest, SectionsReachingAcrossThePlanMoveItsUpperRowClearOfThem)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    FillPanelUnit(m_unit, 1, {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(m_unit).modules;
    ASSERT_EQ(modules.size(), 2u);
    const auto drawingOf = [](int face, const infoPannelliSezione& m, double from, double to) {
        infoOggettiCad line;
        line.Tipo = 2;
        line.Num1 = face;
        line.Num4 = m.sections.front()->GetPosition();
        line.Coord1 = line.Coord2 = 100.0;
        line.Coord3 = from;
        line.Coord4 = to;
        line.Testo = QStringLiteral("int");
        return line;
    };
    infoPannelliSezione& supply = modules[0].upperLine ? modules[1] : modules[0];
    infoPannelliSezione& ret = modules[0].upperLine ? modules[0] : modules[1];
    supply.cadObjects.push_back(drawingOf(ModuleFace::kTop, supply, 0.0, 1610.0 + 400.0));
    ret.cadObjects.push_back(drawingOf(ModuleFace::kBottom, ret, -250.0, 0.0));
    for (const int face : {ModuleFace::kTop, ModuleFace::kBottom}) {
        ProductionSheetSources sources = Sources();
        sources.viewFace = face;
        sources.titleBlock = false;
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        ASSERT_TRUE(drawing) << error.toStdString();
        std::vector<double> starts;   // each row's frame: its lowest corner block
        for (const CadEntity* block : OnLayer(*drawing, QStringLiteral("Struttura"), CadEntityKind::Insert))
            starts.push_back(drawing->Extents(*block).Min().y());
        ASSERT_FALSE(starts.empty());
        const double lower = *std::min_element(starts.begin(), starts.end());
        const double upper = *std::max_element(starts.begin(), starts.end()) - (1530.0 + 40.0);
        EXPECT_NEAR(upper - lower, 3220.0, 1e-6) << "face " << face;
    }
}

// With the connections on side 0 the technical compartment stands above the plan's lower row,
// between the rows of a stacked unit; the upper row stands clear of it and of its chains by the
// view gap. Series 1, 35 mm panels (profile 40, clearance 70 / 2 - 15 = 20), compartment code 22
// (920 mm wide): it stands from 2 x 40 + 1530 = 1610 above the lower row (its corner blocks to
// 1610 + 920 + 2 x 25 = 2580), its chains 480 mm beyond; the upper row stands
// 1530 + 2 x 20 + 1000 + (2 x 40 + 920 + 480) = 4050 above the lower one, 4050 - 2580 = 1470 =
// 1000 + 480 + 2 x 20 - 2 x 25 above the compartment's corners. Before, the row offset
// left the compartment out: 2570 (ThePlansUpperRowStands...), the upper row inside the
// compartment. With the connections on side 1 the compartment stands below the lower row and
// the rows keep 2570.
TEST_F(ProductionSheetTest, TheUpperRowOfAPlanStandsClearOfTheCompartmentBetweenTheRows)
{
    struct Case
    {
        short side;
        double rows;   // mm between the rows' lowest corners
    };
    for (const Case c : {Case{0, 4050.0}, Case{1, 2570.0}}) {
        COffer unit;
        unit.EditRow([&](COfferteRigheRowAccessor& row) {
            row.verticale = 1;
            row.vanotecnico = 22;
            row.latoattacchi = c.side;
        });
        FillPanelUnit(unit, 1, {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCoolingCoil, 900.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
        for (const int face : {ModuleFace::kTop, ModuleFace::kBottom}) {
            ProductionSheetSources sources = Sources();
            sources.viewFace = face;
            sources.titleBlock = false;
            auto drawing = ProductionSheet(unit, sources).Build(error);
            ASSERT_TRUE(drawing) << error.toStdString();
            std::vector<double> rows;   // the rows' corner blocks
            double compartmentTop = -1e9;
            for (const CadEntity* block : OnLayer(*drawing, QStringLiteral("Struttura"), CadEntityKind::Insert)) {
                const CadExtents box = drawing->Extents(*block);
                if (block->BlockName() == QLatin1String("ANG25"))
                    compartmentTop = std::max(compartmentTop, box.Max().y());
                else
                    rows.push_back(box.Min().y());
            }
            ASSERT_FALSE(rows.empty());
            const double lower = *std::min_element(rows.begin(), rows.end());
            const double upper = *std::max_element(rows.begin(), rows.end()) - (1530.0 + 40.0);
            EXPECT_NEAR(upper - lower, c.rows, 1e-6) << "side " << c.side << ", face " << face;
            if (c.side == 0) {
                EXPECT_NEAR(compartmentTop - lower, 1610.0 + 920.0 + 2.0 * 25.0, 1e-6) << "face " << face;
                EXPECT_NEAR(upper - compartmentTop, 1000.0 + 480.0 + 2.0 * 20.0 - 2.0 * 25.0, 1e-6) << "face " << face;
            }
        }
    }
}

TEST_F(ProductionSheetTest, EachModuleHasItsSectionChainAndItsPrefixedLength)
{
    QString error;
    auto drawing = Build({{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}}, error);
    ASSERT_TRUE(drawing) << error.toStdString();
    QStringList prefixes;
    std::vector<double> lengths;
    for (const CadEntity* d : OnLayer(*drawing, QStringLiteral("QUOTEPANNELLI"), CadEntityKind::Dimension)) {
        const double y = d->Points()[2].y();   // its line
        if (y >= kFloorChain || y <= kOverallLength)
            continue;
        lengths.push_back(std::abs(d->Points()[1].x() - d->Points()[0].x()));
        prefixes << d->Properties().Value(QStringLiteral("$DIMPREFIX")).toString();
    }
    // sections 600 and 500, module 1100 + 50 + 36; the fan 1200, module 1200 + 36 + 50. The coil
    // ends its module inside the deck (the junction after it): its link reaches half the double
    // panel (70 / 2) further, across the joint, 500 + 35. The fan after the junction starts a
    // deck run: no allowance.
    EXPECT_EQ(lengths, (std::vector<double>{600.0, 535.0, 1186.0, 1200.0, 1286.0}));
    EXPECT_EQ(prefixes, (QStringList{"", "", "Modulo 1 ", "", "Modulo 2 "}));
}

TEST_F(ProductionSheetTest, TheSectionsOwnEntitiesMoveWithTheirModuleAndAMissingLayerIsReported)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    infoOggettiCad frame;
    frame.Tipo = 2;   // a rectangle: its corner, its width (Coord2) and the y of its far side
    frame.Coord1 = 100.0;
    frame.Coord3 = 200.0;
    frame.Coord2 = 400.0;
    frame.Coord4 = 500.0;
    frame.Testo = QStringLiteral("int");
    frame.Num4 = 1;
    frame.Num1 = ProductionSheet::kSideViewFace;
    UnitProductionData::Of(m_unit).modules.at(1).cadObjects.push_back(frame);
    infoOggettiCad roof = frame;   // drawn in the roof view, not in the side view
    roof.Num1 = 4;
    roof.Coord1 = 3000.0;
    UnitProductionData::Of(m_unit).modules.at(1).cadObjects.push_back(roof);
    infoOggettiCad lost = frame;
    lost.Testo = QStringLiteral("NOSUCHLAYER");
    UnitProductionData::Of(m_unit).modules.at(0).cadObjects.push_back(lost);
    ProductionSheet sheet(m_unit, Sources());
    auto drawing = sheet.Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    EXPECT_EQ(sheet.Problems(), QStringList{QStringLiteral("Layer NOSUCHLAYER non trovato")});
    // module 2 stands against module 1: 50 + 600 + 36 = 686
    const auto shapes = OnLayer(*drawing, QStringLiteral("int"), CadEntityKind::Polyline);
    EXPECT_TRUE(HasPoint(shapes, {686.0 + 100.0, 200.0}));
    EXPECT_TRUE(HasPoint(shapes, {686.0 + 100.0 + 400.0, 500.0}));
    EXPECT_FALSE(HasPoint(shapes, {686.0 + 3000.0, 200.0}));
}

// A section's library block stands with the lower-left corner of its extents at its point of the
// module (module 2 stands against module 1 at 50 + 600 + 36 = 686), tagged with its section, in
// its own view only; a block the library lacks is reported.
TEST_F(ProductionSheetTest, TheSectionsBlocksStandInTheirModuleAndAMissingBlockIsReported)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    infoDwg block;
    block.Blocco = QStringLiteral("OM5050");
    block.Num1 = ProductionSheet::kSideViewFace;
    block.Num2 = 3;
    block.Pos1 = 100.0;
    block.Pos2 = 200.0;
    std::vector<infoDwg>& records = UnitProductionData::Of(m_unit).modules.at(1).drawRecords;
    records.push_back(block);
    infoDwg roof = block;
    roof.Num1 = 4;
    records.push_back(roof);
    infoDwg missing = block;
    missing.Blocco = QStringLiteral("NOSUCHBLOCK");
    records.push_back(missing);
    ProductionSheet sheet(m_unit, Sources());
    auto drawing = sheet.Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    std::vector<const CadEntity*> placed;
    for (int i = 0; i < drawing->Count(); ++i) {
        const CadEntity* e = drawing->Item(i);
        if (e->Kind() == CadEntityKind::Insert && e->BlockName() == QStringLiteral("OM5050") &&
            e->Properties().Value(QStringLiteral("IDSECTION")).toInt() == 3)
            placed.push_back(e);
    }
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(drawing->Extents(*placed.front()).Min(), QPointF(686.0 + 100.0, 200.0));
    EXPECT_TRUE(sheet.Problems().contains(
        QStringLiteral("Blocco NOSUCHBLOCK non trovato nell'elenco dei blocchi nella tabella FILEDWG")))
        << sheet.Problems().join("; ").toStdString();
}

// A block that is not in place (a prefilter cell) stands against the front of the element its
// row code names: its extents end where that block of the section begins, at its own height; a
// row code naming an element the section does not have is reported and the block left out.
TEST_F(ProductionSheetTest, ABlockNotInPlaceStandsInFrontOfItsElement)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(1);
    PanelModuleAdapter adapter(module);
    const int side = ProductionSheet::kSideViewFace;
    SectionBlockRecord element{QStringLiteral("OM5050"), side, 100.0, 200.0, 0.0, 3};
    adapter.AddSectionBlock(element);
    SectionBlockRecord front{QStringLiteral("OM5050"), side, 0.0, 260.0, 0.0, 3};
    front.inPlace = false;
    front.rowCode = SectionBlockRecord::FrontRowCode(0);
    adapter.AddSectionBlock(front);
    SectionBlockRecord orphan = front;
    orphan.rowCode = SectionBlockRecord::FrontRowCode(1);
    adapter.AddSectionBlock(orphan);
    ProductionSheet sheet(m_unit, Sources());
    auto drawing = sheet.Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    std::vector<CadExtents> placed;
    for (int i = 0; i < drawing->Count(); ++i) {
        const CadEntity* e = drawing->Item(i);
        if (e->Kind() == CadEntityKind::Insert && e->Properties().Value(QStringLiteral("IDSECTION")).toInt() == 3)
            placed.push_back(drawing->Extents(*e));
    }
    ASSERT_EQ(placed.size(), 2u);
    // module 2 stands at 50 + 600 + 36 = 686: the element from 786, the front block ending there
    EXPECT_EQ(placed[0].Min(), QPointF(686.0 + 100.0, 200.0));
    EXPECT_DOUBLE_EQ(placed[1].Max().x(), 786.0);
    EXPECT_DOUBLE_EQ(placed[1].Min().y(), 260.0);
    EXPECT_TRUE(sheet.Problems().contains(
        QStringLiteral("Blocco OM5050: la sezione 3 non ha l'elemento 2 davanti al quale va posto")))
        << sheet.Problems().join("; ").toStdString();
}

// A block placed against the record before it stands beside it, level with its top (module 2
// stands against module 1 at 50 + 600 + 36 = 686: the first block's left edge at 786); the placement travels with the
// record. A section's block that reaches 500 mm above the module raises the panel chain above
// the face by as much (the section's drawn extent takes its blocks).
TEST_F(ProductionSheetTest, ABlockPlacedAgainstItsReferenceStandsBesideItAndWidensItsSection)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    const auto topChain = [&](QString& problems) {
        ProductionSheet sheet(m_unit, Sources());
        auto drawing = sheet.Build(error);
        problems = sheet.Problems().join("; ");
        double top = -1e9;
        for (const CadEntity* e : OnLayer(*drawing, QStringLiteral("QUOTEPANNELLI"), CadEntityKind::Dimension))
            top = std::max(top, drawing->Extents(*e).Max().y());
        return std::make_pair(std::move(drawing), top);
    };
    QString problems;
    const double plainTop = topChain(problems).second;
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(1);
    PanelModuleAdapter adapter(module);
    const int side = ProductionSheet::kSideViewFace;
    adapter.AddSectionBlock({QStringLiteral("OM5050"), side, 100.0, 200.0, 0.0, 3});
    SectionBlockRecord beside{QStringLiteral("OM5050"), side, 0.0, 0.0, 0.0, 3};
    beside.placement.referenceX = 1;
    beside.placement.anchorX = 1.0;
    beside.placement.referenceY = 1;
    beside.placement.alignY = SectionBlockPlacement::kLevelWithReferenceTop;
    adapter.AddSectionBlock(beside);
    EXPECT_EQ(PanelModuleAdapter::SectionBlockOf(module.drawRecords.back()).placement, beside.placement);
    const double moduleTop = module.height;
    adapter.AddSectionBlock({QStringLiteral("OM5050"), side, 300.0, moduleTop + 500.0 - 50.0, 0.0, 3});
    auto [drawing, top] = topChain(problems);
    ASSERT_TRUE(drawing) << error.toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    std::vector<CadExtents> placed;
    for (int i = 0; i < drawing->Count(); ++i) {
        const CadEntity* e = drawing->Item(i);
        if (e->Kind() == CadEntityKind::Insert && e->Properties().Value(QStringLiteral("IDSECTION")).toInt() == 3)
            placed.push_back(drawing->Extents(*e));
    }
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].Min(), QPointF(686.0 + 100.0, 200.0));
    EXPECT_DOUBLE_EQ(placed[1].Min().x(), placed[0].Max().x());
    EXPECT_DOUBLE_EQ(placed[1].Max().y(), placed[0].Max().y());
    // the chain above moves up by what the high block reaches past the face's outer top (the
    // frame's top line: 2 x (20 + 15) + 1040 - 2 x 15 - 2 x 20 = 1040, the module height), plus
    // one dimension spacing
    const double reach = placed[2].Max().y() - 1040.0;
    ASSERT_GT(reach, 0.0);
    EXPECT_NEAR(top - plainTop, reach + 120.0, 1e-6);
}

TEST_F(ProductionSheetTest, TheTitleBlockFramesTheUnitAndListsItsSections)
{
    QString error;
    auto drawing = Build({{kCellFilter, 600.0}, {kFan, 1200.0}}, error);
    ASSERT_TRUE(drawing) << error.toStdString();
    const QStringList texts = Texts(*drawing);
    // the drawing of a 1900 mm unit with its dimensions, under 2940 mm high and 5940 mm wide,
    // fits A4 at 1:20 with the title strip below (210 - 63 = 147 mm high, 297 mm wide); without
    // the offer's dimensions the frame is two paper sizes larger: A2
    EXPECT_TRUE(texts.contains(QStringLiteral("Formato A2 - Scala 1:20")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Sezione dimostrativa 10")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Sezione dimostrativa 21")));
    EXPECT_TRUE(texts.contains(QStringLiteral("CARATTERISTICHE COSTRUTTIVE")));
    // the frame's offer number and the construction table's profiles take the unit's values,
    // each section block its position and its kind's name
    EXPECT_TRUE(texts.contains(QStringLiteral("U1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("U17")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("T10400")));
    EXPECT_FALSE(texts.join(QString()).contains(QStringLiteral("/v")));
}

TEST_F(ProductionSheetTest, TheOfferDimensionsTakeTheSmallestFrameThatHoldsTheDrawing)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    ProductionSheetSources sources = Sources();
    sources.printRendering = true;
    auto drawing = ProductionSheet(m_unit, sources).Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    // the same 1900 mm unit as above: A4 with the strip below, as the printed offer draws it
    EXPECT_TRUE(Texts(*drawing).contains(QStringLiteral("Formato A4 - Scala 1:20")));
}

TEST_F(ProductionSheetTest, AMissingBlockIsReportedAndTheSheetIsStillMade)
{
    constexpr int kKindWithoutBlock = 27;
    QString error;
    auto drawing = Build({{kCellFilter, 600.0}, {kKindWithoutBlock, 500.0}}, error);
    ASSERT_TRUE(drawing) << error.toStdString();
    ASSERT_EQ(m_problems.size(), 1);
    EXPECT_TRUE(m_problems[0].contains(QStringLiteral("27"))) << m_problems[0].toStdString();
    EXPECT_EQ(SideWallPanels(*drawing).size(), 1u);
}

TEST_F(ProductionSheetTest, AUnitThatCannotBePanelisedGivesThePanelisationsMessage)
{
    QString error;
    EXPECT_FALSE(Build({}, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ProductionSheetTest, AUnitNotPanelisedGivesNoSheet)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}});
    QString error;
    EXPECT_FALSE(ProductionSheet(m_unit, Sources()).Build(error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ProductionSheetRules, ModulePrefixOnlyInTheSideViews)
{
    EXPECT_EQ(ProductionSheet::GetModuleDimensionPrefix(QStringLiteral("Modulo"), 1, 1), QStringLiteral("Modulo 2 "));
    EXPECT_EQ(ProductionSheet::GetModuleDimensionPrefix(QStringLiteral("Modulo"), 0, 3), QStringLiteral("Modulo 1 "));
    EXPECT_TRUE(ProductionSheet::GetModuleDimensionPrefix(QStringLiteral("Modulo"), 0, 0).isEmpty());
    EXPECT_DOUBLE_EQ(ProductionSheet::GetBottomDimensionOffset(false), 200.0);
    EXPECT_DOUBLE_EQ(ProductionSheet::GetBottomDimensionOffset(true), 300.0);
}

struct TextHeightCase
{
    int sections;
    double length;
    double expected;
};

class DimensionTextHeightTest : public ::testing::TestWithParam<TextHeightCase> {};

TEST_P(DimensionTextHeightTest, FollowsSectionCountAndLength)
{
    EXPECT_DOUBLE_EQ(ProductionSheet::DimensionTextHeight(GetParam().sections, GetParam().length), GetParam().expected);
}

// Worked values: 58 + 10 + 10, 63, 70 + 10.
INSTANTIATE_TEST_SUITE_P(WorkedValues, DimensionTextHeightTest,
                         ::testing::Values(TextHeightCase{4, 7500.0, 78.0}, TextHeightCase{7, 3000.0, 63.0},
                                           TextHeightCase{8, 4500.0, 80.0}));

// hand calculation (series 1, profile 40): a lower filter of 1000 and an upper fan of 600 before
// the recovery of 1500 (the junction, here a plain section that builds no casing piece over
// itself), an upper filter of 500 and a lower fan of 1200 after it. The lower line: [filter,
// recovery] from 0 to 40 + 2500 + 40 = 2580, [fan] on to 2580 + 1280 = 3860. The upper line,
// without a piece over the recovery, stands from the lower line's start: [fan] 0 to 680,
// [filter] on to 680 + 580 = 1260. The lower line reaches before the upper one nowhere, so no
// return segment; the junction's runs under the upper line from 0 to 1260, under the recovery's
// 1040 mm, so it stands 2110 - 1040 = 1070 above the base (the casing 2 x 20 + 1030 + 1040 = 2110
// high); the supply part's from 1260 to the lower line's end, 3860, open at its end. Each open
// end runs on 50 mm to its tick.
TEST_F(ProductionSheetTest, AUnitJoinedInLineAtAHeatRecoveryStandsOnSegmentedBaseLines)
{
    QString error;
    auto drawing = Build({{kCellFilter, 1000.0}, {kFan, 600.0, true}, {kPlateRecovery, 1500.0}, {kCellFilter, 500.0, true},
                          {kFan, 1200.0}}, error, 1);
    ASSERT_TRUE(drawing) << error.toStdString();
    ASSERT_EQ(m_unit.GetPosRipresa(), 2);
    std::vector<std::pair<QPointF, QPointF>> lines;
    for (const CadEntity* l : OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Line))
        lines.push_back({l->Points()[0], l->Points()[1]});
    const auto has = [&lines](QPointF a, QPointF b) {
        return std::find(lines.begin(), lines.end(), std::make_pair(a, b)) != lines.end();
    };
    EXPECT_FALSE(has({-50.0, 0.0}, {-50.0, -30.0})) << "no return segment";
    EXPECT_TRUE(has({-50.0, 1070.0}, {1310.0, 1070.0}));
    EXPECT_TRUE(has({-50.0, 1070.0}, {-50.0, 1040.0}));
    EXPECT_TRUE(has({1310.0, 1070.0}, {1310.0, 1040.0}));
    EXPECT_TRUE(has({1260.0, 0.0}, {3910.0, 0.0}));
    EXPECT_FALSE(has({1260.0, 0.0}, {1260.0, -30.0}));
    EXPECT_TRUE(has({3910.0, 0.0}, {3910.0, -30.0}));
}

// The technical compartment in the plan stands on the unit's connection side from its first
// treatment section on: below the lower row with the connections on the right, above it with
// them on the left (series 1, profile 40: 2 x 40 + the inner width 1530 above the row's base).
TEST_F(ProductionSheetTest, TheTechnicalCompartmentStandsOnTheConnectionSideOfThePlan)
{
    for (const short side : {short(1), short(0)}) {
        COffer unit;
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 2; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoattacchi = side; });
        FillPanelUnit(unit, 1, {{kCellFilter, 600.0}, {kCoolingCoil, 900.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
        ProductionSheetSources sources = Sources();
        sources.viewFace = ModuleFace::kTop;
        sources.titleBlock = false;
        auto drawing = ProductionSheet(unit, sources).Build(error);
        ASSERT_TRUE(drawing) << error.toStdString();
        // the compartment's corners (ANG25: its 25 mm profile) from x 600, before the coil
        std::vector<CadExtents> corners;
        for (const auto& e : drawing->Entities())
            if (e->Kind() == CadEntityKind::Insert && e->BlockName() == QLatin1String("ANG25"))
                corners.push_back(drawing->Extents(*e));
        ASSERT_EQ(corners.size(), 4u) << "side " << side;
        for (const CadExtents& c : corners) {
            EXPECT_GE(c.Min().x(), 600.0 - 1e-6);
            if (side == 1)
                EXPECT_LE(c.Max().y(), 0.0 + 1e-6);
            else
                EXPECT_GE(c.Min().y(), 2 * 40.0 + 1530.0 - 1e-6);
        }
    }
}

// With the roof construction 20 the base under the side view is a band of half the double
// panel less 5 mm (series 2, code 1: 70 / 2 - 5 = 30 mm), 50 mm past both ends, without ticks.
TEST_F(ProductionSheetTest, TheRoofConstruction20DrawsTheBaseAsABand)
{
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Costruzione = 20; });
    QString error;
    auto drawing = Build({{kCellFilter, 600.0}, {kFan, 1200.0}}, error);
    ASSERT_TRUE(drawing) << error.toStdString();
    int bands = 0;
    for (const CadEntity* e : OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Polyline)) {
        const CadExtents box = drawing->Extents(*e);
        bands += std::abs(box.Height() - 30.0) < 1e-6 && box.Width() > 1800.0 ? 1 : 0;
    }
    EXPECT_EQ(bands, 1);
    int ticks = 0;
    for (const CadEntity* line : OnLayer(*drawing, QStringLiteral("profili"), CadEntityKind::Line)) {
        const QPointF a = line->Points()[0];
        const QPointF b = line->Points()[1];
        ticks += a.x() == b.x() && std::abs(std::abs(a.y() - b.y()) - 30.0) < 1e-6 ? 1 : 0;
    }
    EXPECT_EQ(ticks, 0);
}

// A model up to 350 (its model text's leading number) has folded base-frame ends in the side
// view: each end a C of 2 mm sheet (Basamento 2) with 13 mm lips, 50 mm long, instead of a
// straight end line; the lower edge runs between the two folds. Not a number: straight ends.
TEST_F(ProductionSheetTest, ASmallModelsBaseFrameHasFoldedEndsInTheSideView)
{
    const auto baseLines = [this](const QString& model, QString& error) {
        COffer unit;
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Sigla = model; });
        FillPanelUnit(unit, 2, {{kCellFilter, 600.0}, {kFan, 1200.0}});
        unit.EditRow([](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
        std::vector<CadExtents> lines;
        if (!ProductionSheet::EnsurePanelised(unit, error))
            return lines;
        auto drawing = ProductionSheet(unit, Sources()).Build(error);
        if (drawing)
            for (const CadEntity* e : OnLayer(*drawing, QStringLiteral("BASAMENTO"), CadEntityKind::Line))
                lines.push_back(drawing->Extents(*e));
        return lines;
    };
    QString error;
    const std::vector<CadExtents> straight = baseLines(QStringLiteral("DEMO 12"), error);
    ASSERT_FALSE(straight.empty()) << error.toStdString();
    const std::vector<CadExtents> folded = baseLines(QStringLiteral("350-A"), error);
    // the lower edge, four stiffeners, then two straight ends or two folds of ten lines each
    EXPECT_EQ(straight.size(), 7u);
    EXPECT_EQ(folded.size(), 25u);
    const auto lips = std::count_if(folded.begin(), folded.end(), [](const CadExtents& b) {
        return b.Width() == 0.0 && std::abs(b.Height() - (13.0 - 2.0)) < 1e-6;
    });
    EXPECT_EQ(lips, 2);   // the inner lip of each fold, 2 mm in: 13 - 2 mm high
    // the lower edge stops 50 mm before each end: 100 mm shorter than the straight one
    const auto widest = [](const std::vector<CadExtents>& v) {
        double w = 0.0;
        for (const CadExtents& b : v)
            w = std::max(w, b.Width());
        return w;
    };
    EXPECT_NEAR(widest(straight) - widest(folded), 100.0, 1e-6);
}

// Series 4 (profile 60, joint profile 40 at a junction; 50 mm panels: sheet inset t 25): the
// module that starts at the 40 mm joint profile has its base frame's lower edge from t = 10 past
// its start to 30 mm less than a plain end, the module that ends at it 10 mm further out
// (hand values of the base-frame section: x from X0 + t to X0 + L (- 30 | + 10) + 2 x 60 - t).
TEST_F(ProductionSheetTest, ASeriesFourJointProfileMovesTheBaseFramesEnds)
{
    FillPanelUnit(m_unit, 4, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 2; });
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Basamento = 2; });   // 80 mm high
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    auto drawing = ProductionSheet(m_unit, Sources()).Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(m_unit).modules;
    ASSERT_EQ(modules.size(), 2u);
    ASSERT_EQ(modules[0].endProfile, 40.0);
    ASSERT_EQ(modules[1].startProfile, 40.0);
    std::vector<std::pair<double, double>> edges;   // the lower edges: the widest lines of the frame
    for (const CadEntity* e : OnLayer(*drawing, QStringLiteral("BASAMENTO"), CadEntityKind::Line)) {
        const CadExtents box = drawing->Extents(*e);
        if (box.Height() == 0.0 && box.Width() > 500.0)
            edges.emplace_back(box.Min().x(), box.Max().x());
    }
    std::sort(edges.begin(), edges.end());
    ASSERT_EQ(edges.size(), 2u);
    const infoPannelliSezione& first = modules[0];
    const infoPannelliSezione& second = modules[1];
    EXPECT_NEAR(edges[0].first, first.startX + 25.0, 1e-6);
    EXPECT_NEAR(edges[0].second, first.startX + first.length + 10.0 + 120.0 - 25.0, 1e-6);
    EXPECT_NEAR(edges[1].first, second.startX + 10.0, 1e-6);
    EXPECT_NEAR(edges[1].second, second.startX + second.length - 30.0 + 120.0 - 10.0, 1e-6);
}

// The graphics a module's records and entities give one group number become one block
// "Gruppo<n>"; a door on the viewed side wall is a group of its own after them.
TEST_F(ProductionSheetTest, AGroupsBlocksAndEntitiesBecomeOneBlockAndEachDoorAnother)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(1);
    infoDwg block;
    block.Blocco = QStringLiteral("OM5050");
    block.Num1 = ProductionSheet::kSideViewFace;
    block.Num2 = 3;
    block.Pos1 = 100.0;
    block.Pos2 = 200.0;
    block.Num5 = 0;
    module.drawRecords.push_back(block);
    infoOggettiCad line;
    line.Tipo = 1;
    line.Coord1 = 100.0;
    line.Coord2 = 300.0;
    line.Coord3 = 200.0;
    line.Coord4 = 200.0;
    line.Testo = QStringLiteral("int");
    line.Num4 = 3;
    line.Num1 = ProductionSheet::kSideViewFace;
    line.group = 0;
    module.cadObjects.push_back(line);
    ASSERT_FALSE(module.Wall(2).Sviluppi.empty());
    svilPann& door = module.Wall(2).Sviluppi.front();
    door.bDoor = 1;
    door.lucex = 500.0;
    ProductionSheet sheet(m_unit, Sources());
    auto drawing = sheet.Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    std::vector<const CadEntity*> groups;
    for (const auto& e : drawing->Entities())
        if (e->Kind() == CadEntityKind::Insert && e->BlockName().startsWith(QLatin1String("Gruppo")))
            groups.push_back(e.get());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->BlockName(), QStringLiteral("Gruppo1"));
    EXPECT_EQ(groups[0]->Properties().Value(QStringLiteral("Info")).toString(), QStringLiteral("Gruppo1"));
    EXPECT_EQ(groups[0]->Properties().Value(QStringLiteral("IDSECTION")).toInt(), 3);
    EXPECT_EQ(drawing->Block(QStringLiteral("Gruppo1"))->entities.size(), 2u);   // the block and the line
    EXPECT_EQ(groups[1]->BlockName(), QStringLiteral("Gruppo2"));                 // the door's profile
    // the group stands where its graphics were drawn: from the block's corner (686 + 100, 200)
    EXPECT_EQ(drawing->Extents(*groups[0]).Min(), QPointF(686.0 + 100.0, 200.0));
}

// In the end views a lower module's entities stand on the sheet's base line whatever the
// module's own height on the sheet, while its blocks keep the module's origin: module 1 raised
// by 400 mm draws its line at y 200 and its block from y 400 + 200.
TEST_F(ProductionSheetTest, InTheEndViewsALowerModulesEntitiesStandOnTheBaseLine)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(0);
    module.startY = 400.0;
    infoOggettiCad line;
    line.Tipo = 1;
    line.Coord1 = 100.0;
    line.Coord2 = 300.0;
    line.Coord3 = 200.0;
    line.Coord4 = 200.0;
    line.Testo = QStringLiteral("int");
    line.Num4 = 1;
    line.Num1 = ModuleFace::kInletFront;
    module.cadObjects.push_back(line);
    infoDwg block;
    block.Blocco = QStringLiteral("OM5050");
    block.Num1 = ModuleFace::kInletFront;
    block.Num2 = 1;
    block.Pos1 = 100.0;
    block.Pos2 = 200.0;
    module.drawRecords.push_back(block);
    ProductionSheetSources sources = Sources();
    sources.viewFace = ModuleFace::kInletFront;
    sources.titleBlock = false;
    ProductionSheet sheet(m_unit, sources);
    auto drawing = sheet.Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    const auto lines = OnLayer(*drawing, QStringLiteral("int"), CadEntityKind::Line);
    const auto polylines = OnLayer(*drawing, QStringLiteral("int"), CadEntityKind::Polyline);
    EXPECT_TRUE(HasPoint(lines, {100.0, 200.0}) || HasPoint(polylines, {100.0, 200.0}));
    EXPECT_FALSE(HasPoint(lines, {100.0, 600.0}) || HasPoint(polylines, {100.0, 600.0}));
    bool blockFound = false;
    for (const auto& e : drawing->Entities())
        if (e->Kind() == CadEntityKind::Insert && e->BlockName() == QLatin1String("OM5050")) {
            blockFound = true;
            EXPECT_DOUBLE_EQ(drawing->Extents(*e).Min().y(), 600.0);
        }
    EXPECT_TRUE(blockFound);
}

// A module wider than the unit stands centred across it. Series 2 (profile 50, corner offset
// 15), inner width 1540: the first module made 1840 wide outside by hand, 1740 inside, stands out
// (1740 - 1540) / 2 = 100 mm on either side. In the inlet front its frame runs from -100 to
// -100 + 50 + 1740 + 50 = 1740, in the outlet front the second module's from 0 to 1640, the
// unit's frame width, which the base line follows 50 mm beyond either end; in the plan the wide
// module reaches 200 - 100 = 100 mm further up than before.
TEST_F(ProductionSheetTest, AModuleWiderThanTheUnitIsCentredAcrossIt)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    const auto sheet = [&](int face) {
        ProductionSheetSources sources = Sources();
        sources.viewFace = face;
        sources.titleBlock = false;
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        EXPECT_TRUE(drawing) << error.toStdString();
        return drawing;
    };
    const auto highest = [](const CadDrawing& drawing) {
        double top = -1e9;
        for (const CadEntity* line : OnLayer(drawing, QStringLiteral("profili"), CadEntityKind::Line))
            for (const QPointF& p : line->Points())
                top = std::max(top, p.y());
        return top;
    };
    const auto even = sheet(ModuleFace::kTop);
    ASSERT_TRUE(even);
    infoPannelliSezione& first = UnitProductionData::Of(m_unit).modules.front();
    ModuleSizeForm form(first, kProfile, false, 1e9, 1e9);
    ModuleSizeEntry entry = form.Start();
    entry.base = 1840.0;
    form.Apply(entry);

    const auto inlet = sheet(ModuleFace::kInletFront);
    const auto outlet = sheet(ModuleFace::kOutletFront);
    const auto wide = sheet(ModuleFace::kTop);
    ASSERT_TRUE(inlet && outlet && wide);
    const auto wideProfiles = OnLayer(*inlet, QStringLiteral("profili"), CadEntityKind::Line);
    EXPECT_TRUE(HasPoint(wideProfiles, {-100.0, kCornerOffset}));   // the start profile, outer
    EXPECT_TRUE(HasPoint(wideProfiles, {1740.0, kCornerOffset}));   // the end profile, outer
    const auto evenProfiles = OnLayer(*outlet, QStringLiteral("profili"), CadEntityKind::Line);
    EXPECT_TRUE(HasPoint(evenProfiles, {0.0, kCornerOffset}));
    EXPECT_TRUE(HasPoint(evenProfiles, {1640.0, kCornerOffset}));
    for (const auto& profiles : {wideProfiles, evenProfiles}) {
        EXPECT_TRUE(HasPoint(profiles, {-50.0, 0.0}));   // the base line
        EXPECT_TRUE(HasPoint(profiles, {1690.0, 0.0}));
    }
    EXPECT_NEAR(highest(*wide) - highest(*even), 100.0, 1e-6);
}

// The panel chains run along the rows; the chain above a face is given its points and has its
// line 300 mm beyond them, the chain below is given its line and has its extension lines reach
// 300 mm back up (and the base frame's height more below the unit in the side views).
// Series 2 without a base frame (hand values): profile 50, joint profile 36, clearance 20.
// - side view: module tops at 1040; the roof's points 350 above: 1390, line 1690; the second
//   module's floor (beside its joint profile, offset 36) has its line -(36 + 20 + 50 + 0 + 200)
//   = -306, points at -6; rendered for print the bottom offset is 300: -406, points at -106;
// - plan view: the right side's line 300 below its wall at y 0: -300, points at 0; the left
//   side's points on its wall, two start profiles and the inner width above y 0: 2 x 50 + 1540
//   = 1640, line 1940 (the second module starts with the joint profile: 2 x 36 + 1540 = 1612);
// - the module chains beyond them: sections at -440, the module length at -560 (their lines),
//   in both views (the unit's length, on the drawing's dimension layer, follows at -680).
TEST_F(ProductionSheetTest, ThePanelChainsStandAlongTheRowsAtTheirDistancesFromTheModule)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    ASSERT_DOUBLE_EQ(UnitProductionData::Of(m_unit).modules.at(0).width, 1540.0);
    struct Case
    {
        int face;
        bool print;
        std::vector<Chain> expected;
    };
    const Case cases[] = {
        {ModuleFace::kRightSide, false, {{1390.0, 1690.0}, {-6.0, -306.0}, {-140.0, -440.0}, {-260.0, -560.0}}},
        {ModuleFace::kRightSide, true, {{1390.0, 1690.0}, {-106.0, -406.0}}},
        {ModuleFace::kTop, false, {{1640.0, 1940.0}, {1612.0, 1912.0}, {0.0, -300.0}, {-140.0, -440.0}, {-260.0, -560.0}}},
    };
    for (const Case& c : cases) {
        const std::set<Chain> chains = Chains(c.face, c.print);
        for (const Chain& expected : c.expected)
            EXPECT_TRUE(chains.count(expected)) << "face " << c.face << (c.print ? " for print" : "") << ": points at "
                                                << expected.first << ", line at " << expected.second;
    }
}

// The roof chains of a row stand on one line: a drawing of the first module's filter reaching
// 500 mm above its module (to 1040 + 500 = 1540, 500 above the top at 1040) lifts both
// modules' roof chains by that reach and one spacing: points at 1040 + 350 + 500 + 120 = 2010,
// line 2310.
TEST_F(ProductionSheetTest, ASectionReachingAboveTheRoofLiftsTheWholeRowsRoofChain)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(m_unit).modules;
    ASSERT_EQ(modules.size(), 2u);
    infoOggettiCad line;
    line.Tipo = 2;
    line.Num1 = ModuleFace::kRightSide;
    line.Num4 = 1;   // the filter
    line.Coord1 = line.Coord2 = 100.0;
    line.Coord3 = 0.0;
    line.Coord4 = modules[0].height + 500.0;
    line.Testo = QStringLiteral("int");
    modules[0].cadObjects.push_back(line);
    std::set<double> starts;   // the roof chain's links, by where they start along the unit
    for (const Chain& chain : Chains(ModuleFace::kRightSide, false))
        EXPECT_NE(chain.first, 1390.0) << "a roof chain left at its height without the drawing";
    ProductionSheetSources sources = Sources();
    sources.titleBlock = false;
    auto drawing = ProductionSheet(m_unit, sources).Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    for (const CadEntity* d : OnLayer(*drawing, QStringLiteral("QUOTEPANNELLI"), CadEntityKind::Dimension))
        if (d->Points()[0].y() == 2010.0 && d->Points()[2].y() == 2310.0)
            starts.insert(std::min(d->Points()[0].x(), d->Points()[1].x()));
    EXPECT_TRUE(starts.count(0.0)) << "the first module's roof chain";
    EXPECT_TRUE(starts.count(1186.0)) << "the second module's";
}

// A roof panel the user removed has no link in the roof chain: with the first module's roof
// panels left out its roof chain (0 to 1186 at 1390) is gone, the second module's (1186 to
// 2472) stays.
TEST_F(ProductionSheetTest, ARemovedPanelHasNoLinkInItsChain)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    const auto roofLinks = [&]() {
        std::set<std::pair<double, double>> links;
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        EXPECT_TRUE(drawing) << error.toStdString();
        if (drawing)
            for (const CadEntity* d : OnLayer(*drawing, QStringLiteral("QUOTEPANNELLI"), CadEntityKind::Dimension))
                if (d->Points()[0].y() == 1390.0)
                    links.insert({d->Points()[0].x(), d->Points()[1].x()});
        return links;
    };
    const std::pair<double, double> first{0.0, 1186.0};
    const std::pair<double, double> second{1186.0, 2472.0};
    ASSERT_TRUE(roofLinks().count(first));
    for (svilPann& panel : UnitProductionData::Of(m_unit).modules.at(0).Wall(ModuleFace::WallOf(ModuleFace::kTop)).Sviluppi)
        panel.bEmpty = true;
    const auto links = roofLinks();
    EXPECT_FALSE(links.count(first));
    EXPECT_TRUE(links.count(second));
}

// The end walls of the side and plan views and the walls around a front view are seen cut:
// none has a panel chain. The front view keeps only the module's width below it (1640 mm:
// the inner width between two profiles of 50); the side and plan views dimension nothing
// upright on "QUOTEPANNELLI".
TEST_F(ProductionSheetTest, TheWallsSeenCutCarryNoPanelChain)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    for (const int face : {0, 1, 2, 3, 4, 5}) {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        sources.viewFace = face;
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        ASSERT_TRUE(drawing) << error.toStdString();
        std::vector<double> lengths;
        for (const CadEntity* d : OnLayer(*drawing, QStringLiteral("QUOTEPANNELLI"), CadEntityKind::Dimension)) {
            EXPECT_DOUBLE_EQ(d->Points()[0].y(), d->Points()[1].y()) << "face " << face << ": an upright dimension";
            lengths.push_back(std::abs(d->Points()[1].x() - d->Points()[0].x()));
        }
        if (ModuleFace::IsFront(face)) {
            EXPECT_EQ(lengths, std::vector<double>{1640.0}) << "face " << face;
        }
    }
}

// A stacked unit (series 1, hand values: profile offset 70 / 2 - 15 = 20, clearance 15): the
// return module stands on the supply module, its top at 1070 + 1040 = 2110. Nothing of its
// sections reaches above it, so its roof chain stands close: points 25 above the top (2135),
// line 2435; its section chain and its length follow one spacing further each (lines 2555,
// 2675). The supply module's roof chain and the return module's floor chain, inside the two
// decks, are not drawn; the supply module's floor chain has its line at -(20 + 15 + 50 + 200)
// = -285. In the plan the decks are rows a view gap apart and every side keeps its chain.
TEST_F(ProductionSheetTest, AModuleStandingOnAnotherKeepsItsRoofChainCloseAndItsModuleChainsBeyond)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    QString error;
    FillPanelUnit(m_unit, 1, {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    const std::set<Chain> side = Chains(ModuleFace::kRightSide, false);
    for (const Chain& expected : std::vector<Chain>{{2135.0, 2435.0}, {2255.0, 2555.0}, {2375.0, 2675.0}, {15.0, -285.0}})
        EXPECT_TRUE(side.count(expected)) << "points at " << expected.first << ", line at " << expected.second;
    for (const Chain& chain : side) {
        const bool insideTheDecks = chain.second > 0.0 && chain.second < 2110.0;
        EXPECT_FALSE(insideTheDecks) << "a chain between the decks at " << chain.second;
    }
    // in the plan: the right side's and the left side's chains of each row
    int sideChains = 0;
    for (const Chain& chain : Chains(ModuleFace::kTop, false))
        sideChains += std::abs(chain.second - chain.first) == 300.0 && chain.first != chain.second ? 1 : 0;
    EXPECT_GE(sideChains, 4);
}

// The technical compartment below the plan (connection side 1, code 2: 620 mm wide, its own
// profile 25): the right side's chains stand one spacing (120) further out; the module beside
// the compartment takes its chain past it: 300 + 120 + 2 x 40 + 620 + 480 = 1600 below its
// wall, and its module chains follow (sections at -1720, the module at -1840); the
// compartment's own chain lies 300 + 120 below its wall at -(620 + 2 x 25): -1090.
TEST_F(ProductionSheetTest, BesideTheTechnicalCompartmentThePlansChainsPassBelowIt)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 2; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoattacchi = 1; });
    QString error;
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}, {kCoolingCoil, 900.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    const std::set<Chain> plan = Chains(ModuleFace::kTop, false);
    for (const double line : {-1600.0, -1720.0, -1840.0, -1090.0})
        EXPECT_TRUE(plan.count({line + 300.0, line})) << "line at " << line;
}

namespace {

// A profile across the roof or the floor of a module, as a stored layout gives it: at `x` mm
// from the module's inner start, of profile kind `kind`.
infoOmega AcrossProfile(double x, double width, int kind, bool joint = false)
{
    infoOmega r;
    r.POSXOMEGA = x;
    r.LUNGHEZZA = width;
    r.TIPOPROFILO = kind;
    r.SOLODIVISIONE = joint;
    return r;
}

infoOmega AlongProfile(double x, double length)
{
    infoOmega r;
    r.POSXOMEGA = x;
    r.LUNGHEZZA = length;
    r.ORIZZONTALE = true;
    return r;
}

// The links of a horizontal chain on "QUOTEPANNELLI" given at `y`: from and to along the sheet.
std::set<std::pair<double, double>> LinksAt(const CadDrawing& drawing, double y)
{
    std::set<std::pair<double, double>> links;
    for (const auto& e : drawing.Entities())
        if (e->Kind() == CadEntityKind::Dimension && e->Layer().compare(QStringLiteral("QUOTEPANNELLI"), Qt::CaseInsensitive) == 0 &&
            e->Points()[0].y() == y && e->Points()[1].y() == y)
            links.insert({e->Points()[0].x(), e->Points()[1].x()});
    return links;
}

} // namespace

// Series 2, panel code 1 (hand values): the roof and floor panels stand in by half the double
// panel less the clearance, 70 / 2 - 20 = 15 mm, beside a profile of 50, and by the joint
// profile's own 36 mm beside a joint. The first module (start profile 50) has its floor chain's
// line 15 + 20 + 50 + 200 = 285 mm below the unit, points at 15; the second (it starts with the
// joint profile) 36 + 20 + 50 + 200 = 306 below, points at -6. A plain joint across the first
// module's floor 400 mm in (sheet x 50 + 400 = 450) ends its link on a line one profile offset
// (15) further down: 0 to 450 at -300, then 450 to 1186 at -285. The joint's own line across
// the floor (the panel's half thickness, 35 mm, out from the floor at 0) stands one profile
// offset up: 0 + 15 = 15 to 15 - 35 = -20; a joint 400 mm into the second module (its inner
// start 1186 + 36 = 1222, the joint at 1622) 36 up: from 36 to 1.
TEST_F(ProductionSheetTest, TheFloorChainStandsBelowEachModulesOwnStartProfile)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(m_unit).modules;
    ASSERT_EQ(modules.size(), 2u);
    const std::set<Chain> plain = Chains(ModuleFace::kRightSide, false);
    EXPECT_TRUE(plain.count({15.0, -285.0})) << "the first module's floor chain";
    EXPECT_TRUE(plain.count({-6.0, -306.0})) << "the second module's, beside its joint profile";
    for (infoPannelliSezione& module : modules)
        module.Wall(ModuleFace::WallOf(ModuleFace::kBottom)).Omega.push_back(AcrossProfile(400.0, module.width, 0, true));
    ProductionSheetSources sources = Sources();
    sources.titleBlock = false;
    auto drawing = ProductionSheet(m_unit, sources).Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    // below the unit each link's points stand 300 above its line
    EXPECT_TRUE(LinksAt(*drawing, 0.0).count({0.0, 450.0})) << "the link ending at the joint";
    EXPECT_TRUE(LinksAt(*drawing, 15.0).count({450.0, 1186.0}));
    EXPECT_TRUE(LinksAt(*drawing, -42.0).count({1186.0, 1622.0})) << "the second's link to its joint, 36 lower";
    EXPECT_TRUE(LinksAt(*drawing, -6.0).count({1622.0, 2472.0}));
    std::set<std::tuple<double, double, double>> jointLines;   // x, from, to
    for (const auto& e : drawing->Entities())
        if (e->Kind() == CadEntityKind::Line && e->Layer() == QStringLiteral("OMEGA"))
            jointLines.insert({std::round(e->Points()[0].x()), std::round(e->Points()[0].y()), std::round(e->Points()[1].y())});
    EXPECT_EQ(jointLines, (std::set<std::tuple<double, double, double>>{{450.0, 15.0, -20.0}, {1622.0, 36.0, 1.0}}));
}

// The profile kinds across the roof of a side view (the first module of the series 2 unit:
// its inner start at sheet x 50, its roof chain's points at 1040 + 350 = 1390, from its outer
// start 0 to its outer end 1186): kind 0 at 300 and kind 12 at 900 are linked where they stand
// (350, 950); the profiles of the kinds 3 to 11 keep their blocks but have no link: kind 7 at
// 500 stands 25 mm back (block at 525), kind 5 at 700 at 750, a joint of kind 3 at 200 is drawn
// as a block (250) instead of a line; kind 2 at 1000 is neither drawn nor linked. On the floor seen from the right side a
// kind 9 block hangs 15 mm lower than a kind 0 one; from the left side both hang from the floor.
TEST_F(ProductionSheetTest, TheRoofAndFloorChainsFollowTheirProfilesKinds)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(0);
    const double w = module.width;
    for (const infoOmega& r : {AcrossProfile(300.0, w, 0), AcrossProfile(500.0, w, 7), AcrossProfile(700.0, w, 5),
                               AcrossProfile(900.0, w, 12), AcrossProfile(200.0, w, 3, true), AcrossProfile(1000.0, w, 2)})
        module.Wall(ModuleFace::WallOf(ModuleFace::kTop)).Omega.push_back(r);
    for (const infoOmega& r : {AcrossProfile(300.0, w, 0), AcrossProfile(600.0, w, 9)})
        module.Wall(ModuleFace::WallOf(ModuleFace::kBottom)).Omega.push_back(r);
    const auto build = [&](int face) {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        sources.viewFace = face;
        return ProductionSheet(m_unit, sources).Build(error);
    };
    auto drawing = build(ModuleFace::kRightSide);
    ASSERT_TRUE(drawing) << error.toStdString();
    const std::set<std::pair<double, double>> expected{{0.0, 350.0}, {350.0, 950.0}, {950.0, 1186.0}, {1186.0, 2472.0}};
    EXPECT_EQ(LinksAt(*drawing, 1390.0), expected);
    std::set<double> roofBlocks;     // by their left edge
    std::set<double> floorBlockTops;
    for (const auto& e : drawing->Entities()) {
        if (e->Kind() != CadEntityKind::Insert || e->BlockName() != QStringLiteral("OM5035"))
            continue;
        const CadExtents box = drawing->Extents(*e);
        if (box.Min().y() >= 1040.0 - 1e-6)
            roofBlocks.insert(std::round(box.Min().x()));
        else if (box.Max().y() <= 1e-6)
            floorBlockTops.insert(std::round(box.Max().y()));
    }
    EXPECT_EQ(roofBlocks, (std::set<double>{250.0, 350.0, 525.0, 750.0, 950.0}));
    EXPECT_EQ(floorBlockTops, (std::set<double>{-15.0, 0.0}));
    int jointLines = 0;
    for (const auto& e : drawing->Entities())
        jointLines += e->Kind() == CadEntityKind::Line && e->Layer() == QStringLiteral("OMEGA") ? 1 : 0;
    EXPECT_EQ(jointLines, 0) << "the joint of kind 3 is a block";
    drawing = build(ModuleFace::kLeftSide);
    ASSERT_TRUE(drawing) << error.toStdString();
    floorBlockTops.clear();
    for (const auto& e : drawing->Entities())
        if (e->Kind() == CadEntityKind::Insert && e->BlockName() == QStringLiteral("OM5035") &&
            drawing->Extents(*e).Max().y() <= 1e-6)
            floorBlockTops.insert(std::round(drawing->Extents(*e).Max().y()));
    EXPECT_EQ(floorBlockTops, (std::set<double>{0.0}));
}

// A profile along the roof of a side view is linked from the profile across the roof before it
// (at 300, sheet x 350) to its own start plus the clearance (400 + 20, sheet x 470), and one
// that starts at the module's inner start from the chain's outer start (0) to 0 + 20 (sheet
// x 70); the chain across the roof goes on from 350 (to the outer end 1186). Under the roof code
// 20 the chain across the roof stands half the double panel less 5 mm higher, 70 / 2 - 5 = 30:
// points at 1420, line 1720; the links to the profiles along it stay at 1390.
TEST_F(ProductionSheetTest, ProfilesAlongTheRoofAreLinkedFromTheProfileBeforeThem)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(0);
    for (const infoOmega& r : {AcrossProfile(300.0, module.width, 0), AlongProfile(400.0, 600.0), AlongProfile(0.0, 300.0)})
        module.Wall(ModuleFace::WallOf(ModuleFace::kTop)).Omega.push_back(r);
    const auto build = [&]() {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        return ProductionSheet(m_unit, sources).Build(error);
    };
    auto drawing = build();
    ASSERT_TRUE(drawing) << error.toStdString();
    const std::set<std::pair<double, double>> both{{0.0, 70.0}, {0.0, 350.0}, {350.0, 470.0}, {350.0, 1186.0},
                                                   {1186.0, 2472.0}};
    EXPECT_EQ(LinksAt(*drawing, 1390.0), both);
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Costruzione = 20; });
    drawing = build();
    ASSERT_TRUE(drawing) << error.toStdString();
    EXPECT_EQ(LinksAt(*drawing, 1390.0), (std::set<std::pair<double, double>>{{0.0, 70.0}, {350.0, 470.0}}));
    EXPECT_EQ(LinksAt(*drawing, 1420.0), (std::set<std::pair<double, double>>{{0.0, 350.0}, {350.0, 1186.0}, {1186.0, 2472.0}}));
    bool line = false;
    for (const auto& e : drawing->Entities())
        line = line || (e->Kind() == CadEntityKind::Dimension && e->Points()[0].y() == 1420.0 && e->Points()[2].y() == 1720.0);
    EXPECT_TRUE(line) << "the raised chain's line one placement offset above its points";
}

namespace {

infoOmega FarAcross(double x, double ypos, double width, int kind, bool joint = false)
{
    infoOmega r = AcrossProfile(x, width, kind, joint);
    r.POSYOMEGA = ypos;
    return r;
}

} // namespace

// Profiles further across the roof and the floor of a side view (the first module of the series
// 2 unit: inner start at sheet x 50, roof at 1040, roof chain's points at 1040 + 350 = 1390, floor
// chain's points at 15). Across the roof: a kind 0 at 300 on the row is linked (350); a kind 0 at
// 500 400 mm across is left out; a kind 1 at 700 400 mm across keeps its block on the roof and
// its link (750); a kind 1 at 300 400 mm across stands where the first does and breaks the chain
// once; a plain joint at 900 ends its link at 950. Across the floor a kind 1 at 600 500 mm across
// hangs 500 mm above the floor's line (its top at 0 + 500) and is linked at 650; a kind 0 there
// at 400 is left out. Under the roof code 20 the roof's joint line rises 70 / 2 - 5 = 30 mm with
// its chain: from 1040 to 1040 + 35 it goes to 1070 to 1105.
TEST_F(ProductionSheetTest, ProfilesFurtherAcrossTheRoofAndFloorKeepTheirKindsPlaces)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(0);
    const double w = module.width;
    for (const infoOmega& r : {FarAcross(300.0, 0.0, w, 0), FarAcross(500.0, 400.0, w, 0), FarAcross(700.0, 400.0, w, 1),
                               FarAcross(300.0, 400.0, w, 1), FarAcross(900.0, 0.0, w, 0, true)})
        module.Wall(ModuleFace::WallOf(ModuleFace::kTop)).Omega.push_back(r);
    for (const infoOmega& r : {FarAcross(600.0, 500.0, w, 1), FarAcross(400.0, 500.0, w, 0)})
        module.Wall(ModuleFace::WallOf(ModuleFace::kBottom)).Omega.push_back(r);
    const auto build = [&]() {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        return ProductionSheet(m_unit, sources).Build(error);
    };
    const auto jointLines = [](const CadDrawing& drawing) {
        std::set<std::pair<double, double>> lines;
        for (const auto& e : drawing.Entities())
            if (e->Kind() == CadEntityKind::Line && e->Layer() == QStringLiteral("OMEGA") && e->Points()[0].x() == 950.0)
                lines.insert({std::round(e->Points()[0].y()), std::round(e->Points()[1].y())});
        return lines;
    };
    auto drawing = build();
    ASSERT_TRUE(drawing) << error.toStdString();
    const std::set<std::pair<double, double>> roof{{0.0, 350.0}, {350.0, 750.0}, {750.0, 950.0}, {950.0, 1186.0},
                                                   {1186.0, 2472.0}};
    EXPECT_EQ(LinksAt(*drawing, 1390.0), roof);
    EXPECT_EQ(LinksAt(*drawing, 15.0), (std::set<std::pair<double, double>>{{0.0, 650.0}, {650.0, 1186.0}}));
    std::set<double> roofBlocks;
    std::set<std::pair<double, double>> insideBlocks;   // left edge, top
    for (const auto& e : drawing->Entities()) {
        if (e->Kind() != CadEntityKind::Insert || e->BlockName() != QStringLiteral("OM5035"))
            continue;
        const CadExtents box = drawing->Extents(*e);
        if (box.Min().y() >= 1040.0 - 1e-6)
            roofBlocks.insert(std::round(box.Min().x()));
        else if (box.Min().x() > 100.0 && box.Min().x() < 1100.0)
            insideBlocks.insert({std::round(box.Min().x()), std::round(box.Max().y())});
    }
    EXPECT_EQ(roofBlocks, (std::set<double>{350.0, 750.0}));
    EXPECT_EQ(insideBlocks, (std::set<std::pair<double, double>>{{650.0, 500.0}}));
    EXPECT_EQ(jointLines(*drawing), (std::set<std::pair<double, double>>{{1040.0, 1075.0}}));
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Costruzione = 20; });
    drawing = build();
    ASSERT_TRUE(drawing) << error.toStdString();
    EXPECT_EQ(LinksAt(*drawing, 1420.0), roof);
    EXPECT_EQ(jointLines(*drawing), (std::set<std::pair<double, double>>{{1070.0, 1105.0}}));
}

// In the plan a link of the left side's chain that ends at a plain joint stands one wall
// profile offset higher: beside the first module's start profile of 50 its points rise from
// 1640 (two profiles of 50 and the inner width of 1540) to 1690; the joint 400 mm in stands at
// sheet x 50 + 400 = 450. The right side's chain below keeps its line.
TEST_F(ProductionSheetTest, InThePlanTheLeftSidesLinkToAJointStandsOneProfileHigher)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(0);
    for (const int face : {ModuleFace::kLeftSide, ModuleFace::kRightSide})
        module.Wall(ModuleFace::WallOf(face)).Omega.push_back(AcrossProfile(400.0, module.height, 0, true));
    ProductionSheetSources sources = Sources();
    sources.titleBlock = false;
    sources.viewFace = ModuleFace::kTop;
    auto drawing = ProductionSheet(m_unit, sources).Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    EXPECT_EQ(LinksAt(*drawing, 1690.0), (std::set<std::pair<double, double>>{{0.0, 450.0}}));
    EXPECT_TRUE(LinksAt(*drawing, 1640.0).count({450.0, 1186.0}));
    EXPECT_TRUE(LinksAt(*drawing, 0.0).count({0.0, 450.0})) << "the right side's, its line 300 below the wall";
    EXPECT_TRUE(LinksAt(*drawing, 0.0).count({450.0, 1186.0}));
}

// A chain's ends and the y of its points and its line.
struct Link
{
    double from;
    double to;
    double points;
    double line;
    auto operator<=>(const Link&) const = default;
};

static std::set<Link> Links(const CadDrawing& drawing, const QString& layer)
{
    std::set<Link> links;
    for (const auto& e : drawing.Entities()) {
        if (e->Kind() != CadEntityKind::Dimension || e->Layer().compare(layer, Qt::CaseInsensitive) != 0)
            continue;
        const std::vector<QPointF>& p = e->Points();
        if (p[0].y() == p[1].y())
            links.insert({std::min(p[0].x(), p[1].x()), std::max(p[0].x(), p[1].x()), p[0].y(), p[2].y()});
    }
    return links;
}

TEST(ProductionSheetRules, ThePanelDimensionsLayerStateShiftsTheModuleChains)
{
    const auto shift = [](bool present, bool hidden) {
        CadDrawing drawing;
        if (present) {
            CadLayer layer;
            layer.name = QStringLiteral("QuotePannelli");
            layer.hidden = hidden;
            drawing.AddLayer(layer);
        }
        return ProductionSheet::PanelDimensionShift(drawing);
    };
    EXPECT_EQ(shift(true, false), 0);   // shown
    EXPECT_EQ(shift(true, true), 1);    // switched off
    EXPECT_EQ(shift(false, false), 2);  // missing
}

// The unit of two modules (series 2, no base frame): with the panel dimensions shown the section
// chain's line stands at -(2 x 120 + 200) = -440, the module's at -560 and the unit's length
// (2472 = 1186 + 1286, on the drawing's dimension layer "quote", its points 150 above its line)
// at -(4 x 120 + 200) = -680. With "QUOTEPANNELLI" switched off every one of them stands one
// spacing nearer the unit: -320, -440, -560. The plans have no overall length.
TEST_F(ProductionSheetTest, WithThePanelDimensionsOffTheChainsStandASpacingNearerTheUnit)
{
    QString error;
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    for (const bool off : {false, true}) {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        if (off)
            sources.hiddenLayers = {QStringLiteral("QUOTEPANNELLI")};
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        ASSERT_TRUE(drawing) << error.toStdString();
        EXPECT_EQ(drawing->Layer(QStringLiteral("QUOTEPANNELLI"))->hidden, off);
        const double shift = off ? 120.0 : 0.0;
        const std::set<Link> panels = Links(*drawing, QStringLiteral("QUOTEPANNELLI"));
        EXPECT_TRUE(panels.count({50.0, 650.0, -140.0 + shift, -440.0 + shift})) << "the filter's link, off " << off;
        EXPECT_TRUE(panels.count({0.0, 1186.0, -260.0 + shift, -560.0 + shift})) << "module 1, off " << off;
        const std::set<Link> overall = Links(*drawing, QStringLiteral("quote"));
        EXPECT_EQ(overall, (std::set<Link>{{0.0, 2472.0, -530.0 + shift, -680.0 + shift}})) << "off " << off;
    }
    // the plans carry no overall length
    for (const int face : {ModuleFace::kTop, ModuleFace::kBottom}) {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        sources.viewFace = face;
        auto plan = ProductionSheet(m_unit, sources).Build(error);
        ASSERT_TRUE(plan) << error.toStdString();
        EXPECT_TRUE(Links(*plan, QStringLiteral("quote")).empty()) << "face " << face;
    }
}

// A stacked unit (series 1, profile 40) whose return part holds three modules: the mixing box
// (800, at PosRipresa), the filter (500) and the fan (1000) on the upper row; the steam
// humidifier (600) and the supply fan (1200) below. Above the return part's module chain (its
// line at 2675: see AModuleStandingOnAnother...) the junction section with its profiles,
// 800 + 2 x 40 = 880 from x 0, one spacing out (line 2795, points 150 below); the upper part's
// total length (800 + 500 + 1000 + 3 x 2 x 40 = 2540) one spacing further (2915). The plan from
// above carries the total length beyond the upper row's module chain (one spacing, two past the
// sections' drawings), 300 mm further out when the plan keeps room for the steam distributor (allowance mode 1 and a
// humidifier with its producer, accessory 78 at 306; nothing for another humidifier type).
TEST_F(ProductionSheetTest, TheUpperPartsJunctionAndLengthStandBeyondItsModuleChains)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    QString error;
    FillPanelUnit(m_unit, 1, {{kFan, 1000.0}, {kJunction, 0.0}, {kCellFilter, 500.0}, {kMixingBox3, 800.0},
                              {kSteamHumidifier, 600.0}, {kFan, 1200.0}});
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    ASSERT_EQ(m_unit.GetSectionAt(m_unit.GetPosRipresa())->GetKind(), kMixingBox3);
    const auto build = [&](int face, int allowanceMode) {
        ProductionSheetSources sources = Sources();
        sources.titleBlock = false;
        sources.viewFace = face;
        sources.allowanceMode = allowanceMode;
        auto drawing = ProductionSheet(m_unit, sources).Build(error);
        EXPECT_TRUE(drawing) << error.toStdString();
        return drawing;
    };
    auto side = build(ModuleFace::kRightSide, 0);
    ASSERT_TRUE(side);
    const std::set<Link> above = Links(*side, QStringLiteral("quote"));
    EXPECT_TRUE(above.count({0.0, 880.0, 2645.0, 2795.0})) << "the junction";
    EXPECT_TRUE(above.count({0.0, 2540.0, 2765.0, 2915.0})) << "the upper part";
    // the plan from above: one spacing beyond the highest module chain, 300 more with the room
    auto& humidifier = static_cast<PanelSection&>(*m_unit.GetSectionAt(4));
    ASSERT_EQ(humidifier.GetKind(), kSteamHumidifier);
    const auto totalLine = [&](int allowanceMode, int type) {
        humidifier.Choose(HumidifierType::kAccessory, type);
        auto plan = build(ModuleFace::kTop, allowanceMode);
        double chains = -1e9;
        for (const Link& l : Links(*plan, QStringLiteral("QUOTEPANNELLI")))
            chains = std::max(chains, l.line);
        std::optional<double> total;
        for (const Link& l : Links(*plan, QStringLiteral("quote")))
            if (l.to - l.from == 2540.0)
                total = l.line - chains;
        return total.value_or(-1.0);
    };
    const double withoutRoom = totalLine(0, HumidifierType::kProducer);
    EXPECT_GE(withoutRoom, 120.0);
    EXPECT_EQ(totalLine(1, HumidifierType::kProducer), withoutRoom + 300.0);
    EXPECT_EQ(totalLine(1, HumidifierType::kMainsSteam), withoutRoom);
    // the other views keep no room for it
    humidifier.Choose(HumidifierType::kAccessory, HumidifierType::kProducer);
    auto sideWithRoom = build(ModuleFace::kRightSide, 1);
    EXPECT_TRUE(Links(*sideWithRoom, QStringLiteral("quote")).count({0.0, 2540.0, 2765.0, 2915.0}));
}

namespace {

// The symbols of the parametric panels and the strips the same panels are drawn as without
// them (the panels seen edge-on): lower-left corner and size.
std::vector<QRectF> PanelPlaces(const CadDrawing& drawing, bool symbols)
{
    std::vector<QRectF> places;
    for (const auto& e : drawing.Entities()) {
        const bool symbol = e->Kind() == CadEntityKind::Insert && e->BlockName().startsWith(QLatin1String("PAN"));
        const bool strip = e->Kind() == CadEntityKind::Polyline && e->Layer() == QLatin1String("PANNELLIP");
        if (symbols ? !symbol : !strip)
            continue;
        const CadExtents box = drawing.Extents(*e);
        if (!symbol && std::min(box.Width(), box.Height()) > kPanelThickness)
            continue;   // the viewed wall's own panels
        places.emplace_back(box.Min(), QSizeF(box.Width(), box.Height()));
    }
    return places;
}

// A stacked unit (series 1, 35 mm panels) drawn with the parametric panels: every panel of the
// faces around the side face is one symbol standing on its strip's corner with the strip's
// length, inside it (the demo symbol is 25 thick). The symbols, drawn from `layout`.
std::vector<QRectF> ParametricPanelsOnTheirStrips(COffer& unit, const ProductionSheetSources& base,
                                                  const std::vector<PanelSectionSpec>& layout)
{
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    QString error;
    FillPanelUnit(unit, 1, layout);
    EXPECT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
    ProductionSheetSources sources = base;
    sources.titleBlock = false;
    sources.viewFace = ModuleFace::kRightSide;
    const auto strips = ProductionSheet(unit, sources).Build(error);
    sources.parametricPanels = true;
    const auto symbols = ProductionSheet(unit, sources).Build(error);
    EXPECT_TRUE(strips && symbols) << error.toStdString();
    if (!strips || !symbols)
        return {};
    const std::vector<QRectF> places = PanelPlaces(*strips, false);
    std::vector<QRectF> drawn = PanelPlaces(*symbols, true);
    EXPECT_FALSE(places.empty());
    EXPECT_EQ(drawn.size(), places.size());
    for (const QRectF& place : places) {
        const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const QRectF& s) {
            return std::abs(s.left() - place.left()) < 1e-6 && std::abs(s.top() - place.top()) < 1e-6 &&
                   std::abs(s.width() - place.width()) < 1e-6 && s.height() <= place.height() + 1e-6;
        });
        EXPECT_TRUE(found) << "no symbol on the strip at " << place.left() << ", " << place.top() << " ("
                           << place.width() << " x " << place.height() << ")";
    }
    return drawn;
}

} // namespace

// The fan and the three-damper box on the upper row: its roof (at 1,070 + 1,040 = 2,110, above
// 1,000 + 2 x 40 + 2 x 15 = 1,110: the upper part) is asked back by its length and the offset
// and so stands on its strip, 1,800 - 3 = 1,797 long.
TEST_F(ProductionSheetTest, ParametricPanelsOfAStackedUnitsUpperPartStandOnTheirStrips)
{
    const std::vector<QRectF> drawn = ParametricPanelsOnTheirStrips(
        m_unit, Sources(), {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const QRectF& s) {
        return std::abs(s.top() - 2110.0) < 1e-6 && std::abs(s.width() - 1797.0) < 1e-6;
    }));
}

// The three-damper box alone on the upper row: its panels start where the box's own rule puts
// them, one profile offset in from the unit's start plus the edge gap, 40 + 1.5 = 41.5, on its
// roof (2,110) and its floor (1,070 - 35), 800 - 3 = 797 long.
TEST_F(ProductionSheetTest, ParametricPanelsOfAStackedUnitsThreeDamperBoxStartOneOffsetIn)
{
    const std::vector<QRectF> drawn =
        ParametricPanelsOnTheirStrips(m_unit, Sources(), {{kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    for (const double y : {2110.0, 1035.0})
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [y](const QRectF& s) {
            return std::abs(s.left() - 41.5) < 1e-6 && std::abs(s.top() - y) < 1e-6 && std::abs(s.width() - 797.0) < 1e-6;
        })) << "the box's panel at " << y;
}
