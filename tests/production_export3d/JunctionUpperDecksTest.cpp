// A unit joined in line at a heat recovery (plate or wheel) with sections on the upper deck on
// both sides of it: a filter of 600 below and the return part's fan of 1000 on top before the
// 2000 mm recovery, a filter of 600 on top after it, a coil of 500 and a fan of 1200 below. The
// return part's upper run ends at its fan: the fan is a module of its own, closed before the
// recovery's; the recovery's upper piece joins the next module of its line, the filter after it.
// Hand values (series 1: profiles 40 mm, edge gaps 1.5 mm; inner width 1530; sections of outer
// height 1040 give walls 1040 - 70 + 30 = 1000 mm high, the recovery's lower module as high as
// the lower line, 2 x 20 + 1030 = 1070, walls 1030):
// - lower line: [filter, recovery] 2600 from 0, [coil, fan] 1700 from 40 + 2600 + 40 = 2680;
// - upper line in the unit's order: the recovery's inside starts at 0 + 40 + 600 = 640 in the
//   lower module, so the joined module [recovery, filter] (2000 + 600) stands from 640 - 40 = 600
//   and the fan's module (40 + 1000 + 40 = 1080) ends there, from -480.
// The STEP model starts both lines at the smallest start, -480: every x 480 further on. The unit
// is as long as its lines reach from there: the lower one to 480 + 2680 + 1780 = 4940 (the upper
// one to 480 + 600 + 2680 = 3760), not the longer line's 4460 alone.
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadEntity.h"
#include "production/ChosenRecoveries.h"
#include "production/ModuleFace.h"
#include "production/PanelPlaceEdit.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionSheet.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/StepModelReader.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/SectionKind.h"
#include "support/DemoBlockFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kTolerance = 0.1;   // mm

struct JunctionCase
{
    const char* name;
    std::unique_ptr<CBaseSect> (*make)();
    double floorOpening;   // mm: the joined module's floor opening over the recovery
    double filterFloor;    // mm: the filter's floor panel after it
};

class JunctionUpperDecksTest : public ::testing::TestWithParam<JunctionCase>
{
protected:
    void SetUp() override
    {
        FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}, {kFan, 1000.0, true}});
        m_unit.AppendLoadedSection(GetParam().make());
        m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kCellFilter, 600.0, kSectionHeight, true));
        m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kHeatingCoil, 500.0, kSectionHeight, false));
        m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
        QString error;
        ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    }
    // The faces ("1B": module 1, wall 2) of the panel list's line of x by y panels.
    std::vector<QString> FacesOf(double x, double y) const
    {
        std::vector<QString> labels;
        for (const PannelliDim& line : UnitProductionData::Find(m_unit)->panelList) {
            if (std::abs(line.x - x) < kTolerance && std::abs(line.y - y) < kTolerance) {
                for (const panelFace& face : line.faces)
                    labels.push_back(face.label);
            }
        }
        return labels;
    }

    // The production sheet of `face` with the demo blocks, no title block; null, with `error`, when
    // it cannot be built.
    std::unique_ptr<CadDrawing> Sheet(int face, QString& error)
    {
        const DemoBlockFiles files;
        ProductionSheetSources sources;
        sources.cadFolder = DemoBlockFiles::Folder();
        sources.findBlockFile = [&files](const QString& n) { return files.Find(n); };
        sources.moduleText = QStringLiteral("Modulo");
        sources.titleBlock = false;
        sources.viewFace = face;
        return ProductionSheet(m_unit, sources).Build(error);
    }

    static bool Holds(const std::vector<QString>& labels, const QString& label)
    {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }

    COffer m_unit;
};

} // namespace

TEST_P(JunctionUpperDecksTest, EachDeckStandsInTheUnitsOrderWithTheRecoveryPieceOverTheRecovery)
{
    ASSERT_EQ(m_unit.GetPosRipresa(), 2) << "the recovery is the junction";
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(m_unit).modules;
    ASSERT_EQ(modules.size(), 4u);
    struct Expected
    {
        bool upper;
        short first, last;
        double length, startX;
    };
    const std::vector<Expected> expected{
        {true, 2, 2, 1000.0, -480.0}, {false, 1, 3, 2600.0, 0.0}, {true, 3, 4, 2600.0, 600.0}, {false, 5, 6, 1700.0, 2680.0}};
    for (size_t m = 0; m < modules.size(); ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(modules[m].upperLine, expected[m].upper);
        EXPECT_EQ(modules[m].firstSection, expected[m].first);
        EXPECT_EQ(modules[m].lastSection, expected[m].last);
        EXPECT_DOUBLE_EQ(modules[m].length, expected[m].length);
        EXPECT_DOUBLE_EQ(modules[m].startX, expected[m].startX);
    }
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), 4940.0) << "the length the price, the drawing and the regression read";
    ASSERT_EQ(modules[2].sections.size(), 2u);
    EXPECT_EQ(modules[2].sections[0], m_unit.GetSectionAt(2)) << "the recovery's piece first, then the filter after it";

    // the panel list: the fan's module has its own walls, 1000 - 3 long, 1000 - 3 high (sides)
    // and 1530 - 3 across (roof, floor); the lower line's first module its 2597 x 1027 sides
    EXPECT_EQ(FacesOf(997.0, 997.0), (std::vector<QString>{QStringLiteral("1B"), QStringLiteral("1D")}));
    EXPECT_EQ(FacesOf(997.0, 1527.0), (std::vector<QString>{QStringLiteral("1E"), QStringLiteral("1F")}));
    const std::vector<QString> lowerSides = FacesOf(2597.0, 1027.0);
    EXPECT_TRUE(Holds(lowerSides, QStringLiteral("2B")) && Holds(lowerSides, QStringLiteral("2D")));
    EXPECT_EQ(FacesOf(1697.0, 997.0), (std::vector<QString>{QStringLiteral("4B"), QStringLiteral("4D")}));
    // The joined module is one casing as high as the taller of the two: the recovery's piece
    // over the upper half of its 2140 mm, 2140 - 1070 = 1070 (the filter after it is 1040), so
    // both side walls 1070 - 70 + 30 = 1030 high, every panel on them 1027, as long as the
    // recovery's joint profiles on them (1030). Before, it kept the filter's 1040: one side wall
    // 997, the other, divided by those profiles, 1027.
    const infoPannelliSezione& joined = modules[2];
    EXPECT_DOUBLE_EQ(joined.height, 1070.0);
    for (const int wall : {2, 4}) {
        ASSERT_FALSE(joined.Wall(wall).Sviluppi.empty());
        for (const svilPann& panel : joined.Wall(wall).Sviluppi)
            EXPECT_DOUBLE_EQ(panel.y, 1027.0) << "side wall " << wall << " panel at " << panel.posx;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("STEP/centrale1.step"));
    C3DStepIntegrator engine(path);
    const Export3DResult result = engine.ExportUnit(m_unit, nullptr);
    ASSERT_TRUE(result.written) << result.message.toStdString();
    const ReadModel model = ReadStepModel(path);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 4u);
    EXPECT_NEAR(model.box.min[0], 0.0, kTolerance);
    EXPECT_NEAR(model.box.Size(0), 4940.0, kTolerance) << "the unit's length";
    // outer x from start + 480 over 40 + length + 40; the upper line from 1070
    const std::vector<std::pair<double, double>> along{{0.0, 1080.0}, {480.0, 3160.0}, {1080.0, 3760.0}, {3160.0, 4940.0}};
    for (size_t m = 0; m < along.size(); ++m) {
        SCOPED_TRACE(model.modules[m].name.toStdString());
        EXPECT_NEAR(model.modules[m].box.min[0], along[m].first, kTolerance);
        EXPECT_NEAR(model.modules[m].box.max[0], along[m].second, kTolerance);
        EXPECT_NEAR(model.modules[m].box.min[1], expected[m].upper ? 1070.0 : 0.0, kTolerance);
    }
    // up to each module's height: the fan's 1070 + 1040, the joined module's to the recovery's top
    const std::vector<double> tops{2110.0, 1070.0, 2140.0, 1040.0};
    for (size_t m = 0; m < tops.size(); ++m)
        EXPECT_NEAR(model.modules[m].box.max[1], tops[m], kTolerance) << model.modules[m].name.toStdString();
}

// The side view's base lines stand where the modules stand (hand values from the modules above,
// the sheet measuring from the lines' shared origin, -480: every x 480 further on). The upper
// line: the fan's module 0 to 1080, the joined module 1080 to 1080 + 2680 = 3760. The lower line:
// 480 to 480 + 2680 = 3160, then 3160 to 3160 + 1780 = 4940. The lower line starts after the upper
// one, so there is no return segment; the junction's runs under the whole upper line, 0 to 3760,
// open at both ends (-50 to 3810, a tick at each); the supply part's from 3760 to the lower line's
// end, 4940, open at its end (to 4990, a tick there). The casing (the upper line's 1040 mm walls
// from 1070, to 2110) is no taller than the recovery's 2140 mm, so the junction's segment stands
// on the base line too, at y 0 (no base frame).
TEST_P(JunctionUpperDecksTest, TheBaseLinesStandWhereTheModulesStand)
{
    QString error;
    const std::unique_ptr<CadDrawing> side = Sheet(ProductionSheet::kSideViewFace, error);
    ASSERT_NE(side, nullptr) << error.toStdString();
    std::vector<std::pair<QPointF, QPointF>> baseLines;   // the lines on "profili" at y 0 and below
    double upperRowStart = 1e9;                           // the upper row's frame, above 1070
    double lowerRowEnd = -1e9;                            // the lower row's frame, below 1070
    for (const auto& e : side->Entities()) {
        if (e->Kind() != CadEntityKind::Line || e->Layer().compare(QLatin1String("profili"), Qt::CaseInsensitive) != 0)
            continue;
        const QPointF a = e->Points()[0];
        const QPointF b = e->Points()[1];
        if (std::max(a.y(), b.y()) <= 0.0)
            baseLines.emplace_back(a, b);
        else if (std::min(a.y(), b.y()) > 1070.0)
            upperRowStart = std::min({upperRowStart, a.x(), b.x()});
        else
            lowerRowEnd = std::max({lowerRowEnd, a.x(), b.x()});
    }
    EXPECT_DOUBLE_EQ(upperRowStart, 0.0);
    EXPECT_DOUBLE_EQ(lowerRowEnd, 4940.0);
    // the overall dimension below the module chains spans the whole unit, 0 to 4940
    double longest = 0.0;
    for (const auto& e : side->Entities()) {
        if (e->Kind() == CadEntityKind::Dimension)
            longest = std::max(longest, std::abs(e->Points()[1].x() - e->Points()[0].x()));
    }
    EXPECT_DOUBLE_EQ(longest, 4940.0) << "the overall dimension";
    const auto has = [&baseLines](QPointF a, QPointF b) {
        return std::find(baseLines.begin(), baseLines.end(), std::make_pair(a, b)) != baseLines.end();
    };
    EXPECT_TRUE(has({-50.0, 0.0}, {3810.0, 0.0})) << "the junction's segment under the upper line";
    EXPECT_TRUE(has({3760.0, 0.0}, {4990.0, 0.0})) << "the supply part's past the upper line";
    std::vector<double> ticks;
    for (const auto& [a, b] : baseLines) {
        if (a.x() == b.x() && a.y() == 0.0 && b.y() == -30.0)
            ticks.push_back(a.x());
    }
    EXPECT_EQ(ticks, (std::vector<double>{-50.0, 3810.0, 4990.0}));
    for (const auto& [a, b] : baseLines) {
        EXPECT_GE(std::min(a.x(), b.x()), -50.0);
        EXPECT_LE(std::max(a.x(), b.x()), 4990.0);
    }
}

// The joined module keeps the recovery piece's wall record over the recovery's span: its floor
// over the pack is the opening the piece marks, one panel place that the panel list, the floor
// face of the drawing and the STEP model read alike. By hand (series 1: clearance C 15, corner
// K 30; L 2000), the joined module [recovery, filter] 2600 long, its inside from x 640 on the
// upper line (1120 in the sheet and the model, which start at -480):
// - plate: its offset L + C + K = 2045 runs to the filter's start; the joint with it stands
//   across the floor at 2045 - K = 2015, so the opening runs from the module's start, 0, to
//   2015 = L + C: the panel 1.5 to 2013.5, 2012 x (1530 - 3) 1527; after the joint the
//   filter's floor from 2045 to 2600, 552 long, no opening;
// - wheel: its end ring shared with the filter at L - K = 1970: the opening 0 to 1970, the
//   panel 1967 long; the filter's floor from 2000 to 2600, 597 long.
// The roof over the recovery is no opening (its first opening flag is set). Before, the joined
// module lost the piece's flags: no floor panel was marked, and the wheel's roof was.
TEST_P(JunctionUpperDecksTest, TheJoinedModulesFloorOverTheRecoveryIsItsOpening)
{
    const infoPannelliSezione& joined = UnitProductionData::Of(m_unit).modules.at(2);
    const std::vector<svilPann>& floor = joined.Wall(6).Sviluppi;
    ASSERT_EQ(floor.size(), 2u);
    const double opening = GetParam().floorOpening;
    EXPECT_DOUBLE_EQ(floor[0].posx, 0.0);
    EXPECT_DOUBLE_EQ(floor[0].x + 3.0, opening) << "the panel place from the module's start to the joint";
    EXPECT_DOUBLE_EQ(floor[0].y, 1527.0);
    EXPECT_EQ(floor[0].mark, IPanelWallRecord::kOpeningMark);
    EXPECT_DOUBLE_EQ(floor[1].x, GetParam().filterFloor);
    EXPECT_EQ(floor[1].mark, 0) << "the filter's floor";
    for (const svilPann& roof : joined.Wall(5).Sviluppi)
        EXPECT_EQ(roof.mark, 0) << "the roof at " << roof.posx;
    EXPECT_TRUE(Holds(FacesOf(opening - 3.0, 1527.0), QStringLiteral("3F"))) << "the panel list's line of the place";

    // the floor face of the drawing: the place's rectangle, tagged as that panel
    QString error;
    const std::unique_ptr<CadDrawing> sheet = Sheet(ModuleFace::kBottom, error);
    ASSERT_NE(sheet, nullptr) << error.toStdString();
    int drawn = 0;
    for (const auto& e : sheet->Entities()) {
        const CadProperties& tags = e->Properties();
        if (tags.Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag), -1).toInt() != 2 ||
            tags.Value(QString::fromLatin1(PanelPlaceEdit::kWallTag), -1).toInt() != 6 ||
            tags.Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag), -1).toInt() != 0)
            continue;
        ++drawn;
        const auto [low, high] = std::minmax_element(e->Points().begin(), e->Points().end(),
                                                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
        EXPECT_DOUBLE_EQ(low->x(), 1121.5);
        EXPECT_DOUBLE_EQ(high->x(), 1120.0 + opening - 1.5);
    }
    EXPECT_EQ(drawn, 1) << "the floor face draws the place once";

    // the STEP model's floor panel over the recovery: the same place
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("STEP/centrale1.step"));
    C3DStepIntegrator engine(path);
    ASSERT_TRUE(engine.ExportUnit(m_unit, nullptr).written);
    const ReadModel model = ReadStepModel(path);
    ASSERT_EQ(model.modules.size(), 4u);
    const QString size = QStringLiteral("-%1X1527-").arg(opening - 3.0);
    const auto& parts = model.modules[2].parts;
    const auto place = std::find_if(parts.begin(), parts.end(), [&size](const ReadPart& p) { return p.name.contains(size); });
    ASSERT_NE(place, parts.end()) << size.toStdString();
    EXPECT_NEAR(place->box.min[0], 1121.5, kTolerance);
    EXPECT_NEAR(place->box.max[0], 1120.0 + opening - 1.5, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Recoveries, JunctionUpperDecksTest, ::testing::Values(
    JunctionCase{"Plate", [] { return std::unique_ptr<CBaseSect>(std::make_unique<ChosenPlate>()); }, 2015.0, 552.0},
    JunctionCase{"Wheel", [] { return std::unique_ptr<CBaseSect>(std::make_unique<ChosenWheel>()); }, 1970.0, 597.0}),
    [](const auto& info) { return std::string(info.param.name); });
