// The 3D export of three units (single deck, stacked, with a technical compartment) written as
// STEP and read back with OpenCASCADE's reader: the unit and module assemblies, their names and
// bounding boxes against the units' sizes, the parts placed, and the volume of the panels against
// their area x thickness less their openings (hand calculations below; series 1 casing: frame
// profile 40 mm, corner pieces of 60 mm legs, panels 35 mm for thickness code 1, 25 mm for the
// technical compartment's code 3; part Base 1500 gives an inner width of 1530 mm, sections of
// outer height 1040 mm a module height of 1040 mm).
#include "offer/COffer.h"
#include "production/ModuleSizeForm.h"
#include "production/PanelisationUnits.h"
#include "platform/WorkFeedback.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/StepModelPicture.h"
#include "production_export3d/StepModelReader.h"
#include "sections/core/SectionKind.h"
#include "support/TestArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kTolerance = 0.1;   // mm
constexpr double kProfile = 40.0;
constexpr double kInnerWidth = 1530.0;
constexpr double kDepth = kInnerWidth + 2 * kProfile;   // 1610
constexpr double kHeight = 1040.0;

class Export3DTest : public ::testing::Test
{
protected:
    UnitProductionData& Panelise(const std::vector<PanelSectionSpec>& sections)
    {
        FillPanelUnit(m_unit, 1, sections);
        QString error;
        EXPECT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
        return UnitProductionData::Of(m_unit);
    }
    ReadModel Export(C3DStepIntegrator& engine)
    {
        const Export3DResult result = engine.ExportUnit(m_unit, nullptr);
        EXPECT_TRUE(result.written) << result.message.toStdString();
        return ReadStepModel(m_path);
    }
    static void ExpectBox(const ReadBox& box, std::array<double, 3> min, std::array<double, 3> max, const char* what)
    {
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(box.min[static_cast<size_t>(a)], min[static_cast<size_t>(a)], kTolerance) << what << " axis " << a;
            EXPECT_NEAR(box.max[static_cast<size_t>(a)], max[static_cast<size_t>(a)], kTolerance) << what << " axis " << a;
        }
    }
    static int Count(const ReadModule& module, const QString& prefix)
    {
        int n = 0;
        for (const ReadPart& p : module.parts)
            n += p.name.startsWith(prefix) ? 1 : 0;
        return n;
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("STEP/centrale1.step"));
    COffer m_unit;
};

} // namespace

TEST_F(Export3DTest, ASingleDeckUnitIsOneModuleOfItsSizeWithFramePanelsAndComponents)
{
    UnitProductionData& data = Panelise({{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 1u);
    // A 400 x 300 opening and a 100 mm hole in the panel of wall 2 (2297 x 997).
    svilPann& side = data.modules[0].Wall(2).Sviluppi.at(0);
    side.machining.push_back(lavPann{2, 1, 500.0, 200.0, 0.0, 400, 300});
    side.machining2.push_back(lavPann{1, 1, 1500.0, 500.0, 0.0, 100, 100});
    C3DStepIntegrator engine(m_path);
    engine.options.baseFrame = true;
    engine.options.machineProfiles = false;   // plain profiles: shared by length
    const ReadModel model = Export(engine);
    ASSERT_TRUE(model.ok);
    EXPECT_EQ(model.unitName, QStringLiteral("centrale1"));
    ASSERT_EQ(model.modules.size(), 1u);
    const ReadModule& module = model.modules[0];
    EXPECT_EQ(module.name, QStringLiteral("modulo_01"));
    // L = 600 + 500 + 1200 + 2 x 40 = 2380; the base frame's 120 mm below the floor
    const double length = 2300.0 + 2 * kProfile;
    ExpectBox(module.box, {0, -120, 0}, {length, kHeight, kDepth}, "module");
    ExpectBox(model.box, {0, -120, 0}, {length, kHeight, kDepth}, "unit");
    // frame: 8 corners, 4 profiles of 2380 - 2 x 60 = 2260 along, 4 of 1040 - 120 = 920 up,
    // 4 of 1610 - 120 = 1490 across
    EXPECT_EQ(Count(module, QStringLiteral("AC430-2500")), 8);
    EXPECT_EQ(Count(module, QStringLiteral("P140-2500L_2260")), 4);
    EXPECT_EQ(Count(module, QStringLiteral("P140-2500H_920")), 4);
    EXPECT_EQ(Count(module, QStringLiteral("P140-2500P_1490")), 4);
    // panels of walls 2, 4, 5, 6 (the end walls are open): one each
    EXPECT_EQ(Count(module, QStringLiteral("PANN40_35-2297X997-S")) + Count(module, QStringLiteral("PANN40_35-2297X997-F")), 1);
    EXPECT_EQ(Count(module, QStringLiteral("PANN40_35-2297X997-400X300X500X200-1-F")), 1);
    EXPECT_EQ(Count(module, QStringLiteral("PANN40_35-2297X1527-F")), 2);
    // base frame: two longitudinal C profiles of 2380 and two cross members of 1610 - 2 x 52 - 8
    EXPECT_EQ(Count(module, QStringLiteral("LEN01_2380X120")), 2);
    EXPECT_EQ(Count(module, QStringLiteral("PROF02_1498X120")), 2);
    // each base-frame part carries the frame's dark grey itself, not only on its pieces
    for (const ReadPart& p : module.parts) {
        if (p.name.startsWith(QLatin1String("LEN01_")) || p.name.startsWith(QLatin1String("PROF02_"))) {
            EXPECT_EQ(p.colour, QColor(60, 62, 66)) << p.name.toStdString();
        }
    }
    // components: the filter cells, the coil, the fan wheel and its motor
    for (const char* code : {"FILTRI_", "BATTERIA_", "VENTILATORE_", "MOTORE_"})
        EXPECT_EQ(Count(module, QString::fromLatin1(code)), 1) << code;
    // panel volumes: hand calculation, area x 35 mm less the opening and the hole
    const double plain = 2297.0 * 997.0 * 35.0;
    const double machined = plain - 400.0 * 300.0 * 35.0 - std::numbers::pi * 50.0 * 50.0 * 35.0;
    const double roof = 2297.0 * 1527.0 * 35.0;
    for (const ReadPart& p : module.parts) {
        if (p.name == QStringLiteral("PANN40_35-2297X997-F")) {
            EXPECT_NEAR(p.volume, plain, 1.0);
        } else if (p.name.startsWith(QStringLiteral("PANN40_35-2297X997-400X300"))) {
            EXPECT_NEAR(p.volume, machined, 1.0);
        } else if (p.name == QStringLiteral("PANN40_35-2297X1527-F")) {
            EXPECT_NEAR(p.volume, roof, 1.0);
        }
    }
    // every panel lies inside the module's box
    for (const ReadPart& p : module.parts) {
        for (int a = 0; a < 3; ++a) {
            EXPECT_GE(p.box.min[static_cast<size_t>(a)], module.box.min[static_cast<size_t>(a)] - kTolerance) << p.name.toStdString();
            EXPECT_LE(p.box.max[static_cast<size_t>(a)], module.box.max[static_cast<size_t>(a)] + kTolerance) << p.name.toStdString();
        }
    }
}

// "Crea lavorazioni su profili_": each of the twelve frame profiles is a part of its own, named
// by its module and frame edge (1 to 4 the floor ring, 5 to 8 the uprights, 9 to 12 the roof
// ring), at its length: 2260 along, 920 up, 1490 across (hand values as above).
TEST_F(Export3DTest, MachinedProfilesAreOnePartPerFrameEdgeNamedByModuleAndEdge)
{
    Panelise({{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kFan, 1200.0}});
    C3DStepIntegrator engine(m_path);
    engine.options.machineProfiles = true;
    const ReadModel model = Export(engine);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 1u);
    const ReadModule& module = model.modules[0];
    EXPECT_EQ(Count(module, QStringLiteral("P140-2500L_")) + Count(module, QStringLiteral("P140-2500H_")) +
                  Count(module, QStringLiteral("P140-2500P_")), 0);
    const std::array<double, 12> lengths{2260, 1490, 2260, 1490, 920, 920, 920, 920, 2260, 1490, 2260, 1490};
    const std::array<int, 12> axes{0, 2, 0, 2, 1, 1, 1, 1, 0, 2, 0, 2};
    for (int edge = 1; edge <= 12; ++edge) {
        const QString name = QStringLiteral("P140-2500-1-%1").arg(edge);
        int found = 0;
        for (const ReadPart& p : module.parts) {
            if (p.name != name)
                continue;
            ++found;
            const size_t i = static_cast<size_t>(edge - 1);
            EXPECT_NEAR(p.box.Size(axes[i]), lengths[i], kTolerance) << name.toStdString();
            // the floor ring lies on the floor, the roof ring under the roof
            if (edge <= 4) {
                EXPECT_NEAR(p.box.min[1], 0.0, kTolerance) << name.toStdString();
            }
            if (edge >= 9) {
                EXPECT_NEAR(p.box.max[1], kHeight, kTolerance) << name.toStdString();
            }
        }
        EXPECT_EQ(found, 1) << name.toStdString();
    }
}

TEST_F(Export3DTest, AStackedUnitPutsItsReturnModuleAboveTheSupplyModule)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    const UnitProductionData& data = Panelise({{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 2u);
    C3DStepIntegrator engine(m_path);
    const ReadModel model = Export(engine);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 2u);
    EXPECT_EQ(model.modules[0].name, QStringLiteral("modulo_01"));
    EXPECT_EQ(model.modules[1].name, QStringLiteral("modulo_02"));
    // both 1800 + 2 x 40 = 1880 long; the upper line starts at 2 x 20 + 1030 = 1070 mm
    const double length = 1800.0 + 2 * kProfile;
    ExpectBox(model.modules[0].box, {0, 1070, 0}, {length, 1070 + kHeight, kDepth}, "upper module");
    ExpectBox(model.modules[1].box, {0, 0, 0}, {length, kHeight, kDepth}, "lower module");
    ExpectBox(model.box, {0, 0, 0}, {length, 1070 + kHeight, kDepth}, "unit");
    // two modules of the same size share their parts: 8 corners and 3 profiles in all
    int corners = 0;
    for (const ReadModule& m : model.modules)
        corners += Count(m, QStringLiteral("AC430-2500"));
    EXPECT_EQ(corners, 16);
}

// A module widened by hand to 1840 mm outside (1760 inner) stands centred across the unit, as
// the production drawing's plan places it: (1760 - 1530) / 2 = 115 mm beyond each side of the
// 1610 mm deep module beside it, about the same middle at 805 mm.
TEST_F(Export3DTest, AModuleWiderThanTheUnitStandsCentredAcrossIt)
{
    UnitProductionData& data = Panelise({{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 2u);
    ModuleSizeForm form(data.modules.front(), kProfile, false, 1e9, 1e9);
    ModuleSizeEntry entry = form.Start();
    entry.base = 1840.0;
    form.Apply(entry);
    C3DStepIntegrator engine(m_path);
    const ReadModel model = Export(engine);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 2u);
    const ReadBox& wide = model.modules[0].box;
    const ReadBox& even = model.modules[1].box;
    EXPECT_NEAR(wide.min[2], -115.0, kTolerance);
    EXPECT_NEAR(wide.max[2], kDepth + 115.0, kTolerance);
    EXPECT_NEAR(even.min[2], 0.0, kTolerance);
    EXPECT_NEAR(even.max[2], kDepth, kTolerance);
    EXPECT_NEAR((wide.min[2] + wide.max[2]) / 2.0, (even.min[2] + even.max[2]) / 2.0, kTolerance);
}

TEST_F(Export3DTest, ATechnicalCompartmentIsAModuleOfItsOwnWithThinnerPanels)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 2; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoattacchi = 1; });
    const UnitProductionData& data = Panelise({{kCellFilter, 600.0}, {kCoolingCoil, 900.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 2u);
    const infoPannelliSezione& tech = data.modules.back();
    C3DStepIntegrator engine(m_path);
    const ReadModel model = Export(engine);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 2u);
    // the compartment: 1250 long between its 25 mm start profile and the 40 mm end profile,
    // 620 + 2 x 40 deep, 1030 + 2 x 20 high
    const ReadModule& compartment = model.modules[1];
    ExpectBox(compartment.box, {tech.startX, tech.startY, 0}, {tech.startX + 25.0 + 1250.0 + 40.0, tech.startY + 1070.0, 700.0},
              "compartment");
    int thin = 0;
    for (const ReadPart& p : compartment.parts) {
        if (p.name.startsWith(QStringLiteral("PANN40_25-"))) {
            ++thin;
            EXPECT_NEAR(std::min({p.box.Size(0), p.box.Size(1), p.box.Size(2)}), 25.0, kTolerance) << p.name.toStdString();
        }
    }
    EXPECT_GT(thin, 0);
    const double unitLength = 600.0 + 900.0 + 1200.0 + 2 * kProfile;
    ExpectBox(model.modules[0].box, {0, 0, 0}, {unitLength, kHeight, kDepth}, "unit module");
}

// A picture of a model for the README, written to OVU_SCREENSHOT_DIR when it is set: a unit of
// two modules over a junction on its base frame, the walls towards the viewer (the inlet end,
// the side of wall 2 and the roof) left open to show the components.
TEST_F(Export3DTest, APictureOfAModelShowsItsParts)
{
    if (qEnvironmentVariable("OVU_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "OVU_SCREENSHOT_DIR not set";
    UnitProductionData& data = Panelise({{kMixingBox2, 800.0}, {kBagFilter, 700.0}, {kCoolingCoil, 700.0},
                                         {kJunction, 0.0}, {kSilencer, 900.0}, {kFan, 1300.0}});
    for (infoPannelliSezione& module : data.modules) {
        module.wallShown = {false, false, true, true, false, true};
        for (int wall : {1, 2, 5})
            module.Wall(wall).Sviluppi.clear();
    }
    UnitPanelisation(m_unit).BuildWallPanels(-1, -1);
    C3DStepIntegrator engine(m_path);
    engine.options.baseFrame = true;
    ASSERT_TRUE(engine.ExportUnit(m_unit, nullptr).written);
    const QImage picture = StepModelPicture(m_path, 1400, 800);
    ASSERT_FALSE(picture.isNull());
    const QString file = QDir(qEnvironmentVariable("OVU_SCREENSHOT_DIR")).filePath(QStringLiteral("step-model.png"));
    EXPECT_TRUE(picture.save(file, "PNG")) << file.toStdString();
}

// The demo catalogue's [assembly info] rows place the damper frames of a mixing box: reference 1
// 20 mm into the section, upright across the unit with its 1.5 mm sheet towards the inlet, on
// the slot's floor (the panel offset of 20 mm) and against its side (the 40 mm profile).
TEST_F(Export3DTest, TheCatalogueRowsPlaceASectionsSheetMetalParts)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    FillPanelUnit(m_unit, 1, {{kMixingBox1, 800.0}, {kFan, 1200.0}});
    CQuotaLamiera frame;
    frame.Nome = QStringLiteral("TELAIO SERRANDA");
    frame.TipoParte = 3;
    frame.Spessore = 1.5;
    frame.Valori4.assign(21, 0.0);
    frame.Valori4[0] = 1500.0;    // BASE
    frame.Valori4[1] = 1000.0;    // ALT
    frame.Valori4[14] = 1.0;      // one piece: reference 1
    m_unit.GetSectionAt(0)->SheetMetalParts().push_back(frame);
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    C3DStepIntegrator engine(m_path);
    engine.catalogue = &archive.Databases().m_dbMacchine;
    const ReadModel model = Export(engine);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 1u);
    const ReadPart* placed = nullptr;
    for (const ReadPart& p : model.modules[0].parts)
        placed = p.name == QStringLiteral("TELAIO SERRANDA00_1500X1000") ? &p : placed;
    ASSERT_NE(placed, nullptr);
    // along the unit the catalogue's position starts half the double panel (70 / 2) further in
    ExpectBox(placed->box, {40.0 + 20.0 + 35.0 - 1.5, 20.0, 40.0}, {40.0 + 20.0 + 35.0, 20.0 + 1000.0, 40.0 + 1500.0},
              "damper frame");
}

TEST_F(Export3DTest, AModuleShorterThanTwoCornersFailsAndWritesNothing)
{
    UnitProductionData& data = Panelise({{kCellFilter, 600.0}, {kFan, 1200.0}});
    C3DStepIntegrator engine(m_path);
    data.modules[0].length = 20.0;   // 20 + 80 < 2 x 60
    const Export3DResult result = engine.ExportUnit(m_unit, nullptr);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.message, QStringLiteral("modulo_01: the module is shorter than its two corner pieces."));
    EXPECT_FALSE(QFileInfo::exists(m_path));
    EXPECT_TRUE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Export3DTest, CancelStopsTheExportAndWritesNothing)
{
    Panelise({{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    C3DStepIntegrator engine(m_path);
    WorkFeedback feedback;
    QObject::connect(&feedback, &WorkFeedback::Changed, [&feedback] {
        if (feedback.StepsDone() == 3)   // the unit assembly and both module frames
            feedback.Cancel();
    });
    const Export3DResult result = engine.ExportUnit(m_unit, &feedback);
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_path));
}

TEST_F(Export3DTest, ChoosingOneModuleBuildsThatModuleOnly)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    Panelise({{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    C3DStepIntegrator engine(m_path);
    engine.chosenModule = 1;
    const ReadModel model = Export(engine);
    ASSERT_TRUE(model.ok);
    EXPECT_EQ(engine.modules.size(), 2u);   // the table holds every module
    ASSERT_EQ(model.modules.size(), 1u);
    EXPECT_EQ(model.modules[0].name, QStringLiteral("modulo_02"));
}
