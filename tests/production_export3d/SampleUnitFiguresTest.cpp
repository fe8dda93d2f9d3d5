// The figures of the four units of the sample offer as every reader sees them, each unit opened,
// recalculated and priced as the regression run does it: its length, width and height, its
// panels and their area in the price, in the regression record, in production mode, in the
// production drawing's dimensions and in the STEP model read back with OpenCASCADE. Hand
// calculations for the first unit (series 2: profiles 50 mm, 36 mm where two modules join; 50 mm
// panels, double panel thickness 100 mm; part Base 1350, Altezza 890):
// - length: a module of sections 310 + 1500 + 1480 = 3290 (return filter, housed return fan,
//   plate) and one of 230 + 500 + 640 + 240 + 580 + 650 + 1500 = 4340 (the supply sections, the
//   housed supply fan last): 50 + 3290 + 36 and 36 + 4340 + 50, 3376 + 4426 = 7802 mm; the
//   second module starts at 3376;
// - width: the frame, 1350 + 40 + 100 = 1490 mm;
// - height: the plate over both parts, 890 + 100 below and its lowered casing above (the return
//   part's 890 + 100 less 152.5): 990 + 837.5 = 1827.5 mm; its upper piece stands on the lower
//   line at y 990 and over the plate at x 50 + 310 + 1500 - 50 = 1810;
// - the frame at a module end is as wide as its profile there (36 mm at the joint).
#include "support/SampleOfferTest.h"

#include "app/PrintedModules.h"
#include "app/ProductionSheetSetup.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadEntity.h"
#include "pricing/ModuleReportCodes.h"
#include "pricing/OfferReportValues.h"
#include "production/ProductionSheet.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/StepModelReader.h"
#include "regression/UnitTestFigures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 0.1;   // mm

struct Panels
{
    int count = 0;
    double area = 0.0;   // m²
};

Panels PanelsOf(const COffer& unit)
{
    Panels p;
    for (const PannelliDim& line : UnitProductionData::Find(unit)->panelList) {
        p.count += line.count;
        p.area += line.x * line.y / 1.0e6 * line.count;
    }
    return p;
}

class SampleUnitFiguresTest : public SampleOfferTest
{
protected:
    // The side face (or `face`) of the unit's production drawing, without its title block.
    static std::unique_ptr<CadDrawing> Sheet(COffer& unit, int face)
    {
        QString error;
        EXPECT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
        ProductionSheetSources sources = ProductionSheetSetup::Sources(unit, false);
        sources.titleBlock = false;
        sources.viewFace = face;
        std::unique_ptr<CadDrawing> drawing = ProductionSheet(unit, sources).Build(error);
        EXPECT_NE(drawing, nullptr) << error.toStdString();
        return drawing;
    }

    // From where to where the frame lines above `y` run along the unit, mm.
    static std::pair<double, double> FrameAbove(const CadDrawing& drawing, double y)
    {
        double from = 1e9;
        double to = -1e9;
        for (const auto& e : drawing.Entities()) {
            if (e->Kind() != CadEntityKind::Line || e->Layer().compare(QLatin1String("profili"), Qt::CaseInsensitive) != 0)
                continue;
            const std::vector<QPointF>& p = e->Points();
            if (std::min(p[0].y(), p[1].y()) <= y)
                continue;
            from = std::min({from, p[0].x(), p[1].x()});
            to = std::max({to, p[0].x(), p[1].x()});
        }
        return {from, to};
    }

    // The longest horizontal dimension of the side face: the unit's overall length (its module
    // chain for a unit of one module).
    static double DrawnLength(COffer& unit)
    {
        const std::unique_ptr<CadDrawing> drawing = Sheet(unit, ProductionSheet::kSideViewFace);
        if (!drawing)
            return 0.0;
        double longest = 0.0;
        for (const auto& e : drawing->Entities()) {
            if (e->Kind() == CadEntityKind::Dimension)
                longest = std::max(longest, std::abs(e->Points()[1].x() - e->Points()[0].x()));
        }
        return longest;
    }

    ReadModel Step(COffer& unit)
    {
        const QString path = m_dir.filePath(QStringLiteral("STEP/centrale1.step"));
        C3DStepIntegrator engine(path);
        const Export3DResult result = engine.ExportUnit(unit, nullptr);
        EXPECT_TRUE(result.written) << result.message.toStdString();
        return ReadStepModel(path);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SampleUnitFiguresTest, EveryReaderMeasuresTheSameUnit)
{
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        COffer unit;
        OpenAndPrice(unit, row);
        const double length = unit.GetLength();
        const int width = unit.GetMachineWidth();
        const double height = unit.Row().AltezzaMacchina;
        const Panels priced = PanelsOf(unit);

        const TestUnitResult record = UnitTestFigures::Take(unit, 1, row, unit.Row().Portata);
        EXPECT_DOUBLE_EQ(record.length, length);
        EXPECT_EQ(record.width, width);
        EXPECT_EQ(record.height, static_cast<int>(height));
        EXPECT_EQ(record.panels, priced.count);
        EXPECT_NEAR(record.panelArea, priced.area, 1e-9);

        EXPECT_NEAR(DrawnLength(unit), length, kTolerance);
        const ReadModel model = Step(unit);
        ASSERT_TRUE(model.ok);
        EXPECT_NEAR(model.box.Size(0), length, kTolerance);
        EXPECT_NEAR(model.box.Size(1), height, kTolerance);
        EXPECT_NEAR(model.box.Size(2), width, kTolerance);

        // Production mode divides the unit from its production lengths: the same modules.
        unit.SetProductionMode(true);
        QString error;
        ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
        EXPECT_DOUBLE_EQ(unit.GetLength(), length);
        EXPECT_DOUBLE_EQ(unit.CalcMachineHeight(), height);
        const Panels produced = PanelsOf(unit);
        EXPECT_EQ(produced.count, priced.count);
        EXPECT_NEAR(produced.area, priced.area, 1e-9);
    }
}

TEST_F(SampleUnitFiguresTest, TheFirstUnitsFiguresByHand)
{
    COffer unit;
    OpenAndPrice(unit, 1);
    EXPECT_DOUBLE_EQ(unit.GetLength(), 7802.0);
    EXPECT_EQ(unit.GetMachineWidth(), 1490);
    EXPECT_DOUBLE_EQ(unit.Row().AltezzaMacchina, 1827.5);
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Find(unit)->modules;
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_DOUBLE_EQ(modules[0].startX, 0.0);
    EXPECT_DOUBLE_EQ(modules[0].height, 990.0);
    EXPECT_DOUBLE_EQ(modules[1].startX, 1810.0);
    EXPECT_DOUBLE_EQ(modules[1].startY, 990.0);
    EXPECT_DOUBLE_EQ(modules[1].height, 837.5);
    EXPECT_DOUBLE_EQ(modules[2].startX, 3376.0);

    // In the side face and in the plan the plate's upper piece stands over the plate, from 1810 to
    // 1810 + 50 + 1480 + 50 = 3390 (the plan's upper row stands above the 1390 mm wide lower one);
    // the end views show no piece of the upper line, which reaches neither end.
    const std::unique_ptr<CadDrawing> side = Sheet(unit, ProductionSheet::kSideViewFace);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(FrameAbove(*side, 995.0), std::make_pair(1810.0, 3390.0));
    // Its base lines stand at the base frame's foot (80 mm, Basamento 2), the segment under the
    // plate too: the casing is as high as the plate. Where the modules stand: the return part's
    // from 0 to the upper piece's start, 1810, open at its start (from -50); the plate's under
    // the upper piece, 1810 to 3390, open at both ends (1760 to 3440); the supply part's from 3390
    // to the unit's end, 7802, open at its end (to 7852, 50 mm past the casing).
    std::vector<std::pair<double, double>> baseLines;
    for (const auto& e : side->Entities()) {
        const std::vector<QPointF>& p = e->Points();
        if (e->Kind() != CadEntityKind::Line || e->Layer().compare(QLatin1String("profili"), Qt::CaseInsensitive) != 0 ||
            p[0].y() != p[1].y() || p[0].x() == p[1].x() || p[0].y() >= 0.0)
            continue;
        EXPECT_DOUBLE_EQ(p[0].y(), -80.0) << p[0].x() << " to " << p[1].x();
        baseLines.emplace_back(std::min(p[0].x(), p[1].x()), std::max(p[0].x(), p[1].x()));
    }
    std::sort(baseLines.begin(), baseLines.end());
    EXPECT_EQ(baseLines, (std::vector<std::pair<double, double>>{{-50.0, 1810.0}, {1760.0, 3440.0}, {3390.0, 7852.0}}))
        << "before, under and after the plate";
    const std::unique_ptr<CadDrawing> plan = Sheet(unit, ModuleFace::kTop);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(FrameAbove(*plan, 1500.0), std::make_pair(1810.0, 3390.0));
    for (const int front : {static_cast<int>(ModuleFace::kInletFront), static_cast<int>(ModuleFace::kOutletFront)}) {
        const std::unique_ptr<CadDrawing> end = Sheet(unit, front);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(FrameAbove(*end, 995.0).first, 1e9) << "face " << front;
    }

    // In the STEP model the plate's two pieces stand one above the other from 1810 mm.
    const ReadModel model = Step(unit);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 3u);
    EXPECT_NEAR(model.modules[1].box.min[0], 1810.0, kTolerance);
    EXPECT_NEAR(model.modules[1].box.min[1], 990.0, kTolerance);
    EXPECT_NEAR(model.modules[1].box.max[1], 1827.5, kTolerance);
    EXPECT_NEAR(model.modules[0].box.max[0], 3376.0, kTolerance);
    EXPECT_NEAR(model.modules[2].box.min[0], 3376.0, kTolerance);
    // The first module's outlet end is a 36 mm joint: its frame there runs from 3340 to 3376 and
    // its panels end before it (50 + 3290 - 1.5 = 3338.5).
    int endFrame = 0;
    for (const ReadPart& part : model.modules[0].parts) {
        if (part.name.startsWith(QLatin1String("PANN"))) {
            EXPECT_LE(part.box.max[0], 3340.0) << part.name.toStdString();
        }
        // the frame profiles up and across: only their section along the unit (named by length
        // and axis, or by module and edge when machined)
        constexpr double kProfileSection = 100.0;
        const bool upright = part.name.startsWith(QLatin1String("P150-2500")) && part.box.Size(0) < kProfileSection;
        if (upright && part.box.max[0] > 3370.0) {
            EXPECT_NEAR(part.box.min[0], 3340.0, kTolerance) << part.name.toStdString();
            ++endFrame;
        }
    }
    EXPECT_EQ(endFrame, 4);

    // The return filter and fan carry the return air into the plate from below: their module is
    // the return part's, and the printed module list says so (text 31070; the supply line 31080).
    EXPECT_TRUE(modules[0].returnPart);
    EXPECT_FALSE(modules[2].returnPart);
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    const std::vector<PrintedModule> printed = PrintedModules::Of(unit);
    const ModuleReportCodes codes(printed, -1, 0);
    EXPECT_EQ(codes.Value(200), QStringLiteral("1 = %1").arg(g_PrintLanguage.GetText(31070)));
    EXPECT_EQ(codes.Value(202), QStringLiteral("3 = %1").arg(g_PrintLanguage.GetText(31080)));

    // The printed dimensions of a unit on two lines: the lower line 3376 + 4426 = 7802 long and
    // 890 + 100 = 990 high on its base frame (Basamento 2: 80 mm), the upper line 1580 long and
    // 837.5 high; the width 1490.
    OfferReportValues values(unit, {});
    values.SetModules(printed);
    EXPECT_EQ(values.Value(13, QString()), QStringLiteral(" 7802"));
    EXPECT_EQ(values.Value(14, QString()), QStringLiteral("1490"));
    EXPECT_EQ(values.Value(15, QString()), QStringLiteral("990 + 80"));
    EXPECT_EQ(values.Value(131, QString()), QStringLiteral(" 1580"));
    EXPECT_EQ(values.Value(152, QString()), QStringLiteral(" 837.5"));
}
