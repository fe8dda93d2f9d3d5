// The panelisation of whole units: the technical compartment's length, the division into
// modules, the frame cut list, and three units checked in full against hand calculations
// (series 1 casing: profile 40 mm, corner 30, edge gap 1.5 each side, profile offset
// 70 / 2 - 15 = 20 mm; part Base 1500 and Altezza 1000 give an inner width of 1530 mm; sections of
// outer height 1040 give walls 1040 - 70 + 30 = 1000 mm high).
#include "offer/COffer.h"
#include "production/ChosenRecoveries.h"
#include "production/PanelisationUnits.h"
#include "production/FrameStructure.h"
#include "production/PanelList.h"
#include "production/TechCompartment.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

struct CompartmentCase
{
    const char* name;
    int code;
    double innerHeight;
    double unitLength;
    std::vector<TechCompartmentSection> sections;
    double expected;
};

class TechCompartmentTest : public ::testing::TestWithParam<CompartmentCase> {};

TEST_P(TechCompartmentTest, LengthFollowsItsCode)
{
    const CompartmentCase& c = GetParam();
    EXPECT_DOUBLE_EQ(TechCompartment::Length(c.code, *ProductionCasing::Make(1, 1), c.innerHeight, c.unitLength,
                                             c.sections),
                     c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, TechCompartmentTest,
    ::testing::Values(
        // hand: bay 2480, f = 2 x 2510 = 5020 >= 5000; 5020 - (335 + 30) - 30
        CompartmentCase{"BaysOverTheUnit", 21, 1000.0, 5000.0, {}, 4625.0},
        // hand: 1 x 2510 = 2510, 3000 - 2510 = 490 <= 640; then + 2 x 15 + 305 + 30 = 2875, 3240;
        // 3240 - 365 - 30
        CompartmentCase{"ServiceStrips", 11, 1000.0, 3000.0, {}, 2845.0},
        CompartmentCase{"HeatingCoilAloneBetweenFans", 2, 1000.0, 0.0,
                        {{kFan, 1000.0}, {kHeatingCoil, 600.0}, {kFan, 1000.0}}, 1250.0},
        // the cooling coil always counts, the heating coil beside it (over a junction) too
        CompartmentCase{"CoolingWithHeating", 2, 1000.0, 0.0,
                        {{kCoolingCoil, 800.0}, {kJunction, 0.0}, {kHeatingCoil, 600.0}, {kFan, 1000.0}}, 1400.0},
        CompartmentCase{"None", 0, 1000.0, 5000.0, {}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TechCompartmentStartTest, TheCompartmentBeginsAtTheFirstTreatmentSectionOnTheLowerDeck)
{
    const std::vector<TechCompartmentSection> sections = {
        {kCellFilter, 600.0}, {kFan, 1000.0, true}, {kJunction, 0.0}, {kPlenum, 400.0}, {kHeatingCoil, 500.0}, {kFan, 1200.0}};
    // hand: 600 + 0 + 400 before the heating coil; the upper-deck fan is not walked
    EXPECT_DOUBLE_EQ(TechCompartment::Start(22, sections), 1000.0);
    EXPECT_DOUBLE_EQ(TechCompartment::Start(21, sections), 0.0);   // code x1: from the unit's start
    // no treatment section: every length walked, 600 + 1200
    EXPECT_DOUBLE_EQ(TechCompartment::Start(22, {{kCellFilter, 600.0}, {kFan, 1200.0}}), 1800.0);
}

namespace {

class UnitPanelisationTest : public ::testing::Test
{
protected:
    UnitProductionData& Panelise(int serie, const std::vector<PanelSectionSpec>& sections)
    {
        FillPanelUnit(m_unit, serie, sections);
        QString error;
        EXPECT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
        return UnitProductionData::Of(m_unit);
    }
    static const ProfiliDim* Cut(const UnitProductionData& data, int kind, double length)
    {
        for (const ProfiliDim& line : data.cutList) {
            if (line.kind == kind && std::abs(line.total - length) < 1e-6)
                return &line;
        }
        return nullptr;
    }
    static int Pieces(const UnitProductionData& data, int kind)
    {
        int n = 0;
        for (const ProfiliDim& line : data.cutList)
            n += line.kind == kind ? line.count : 0;
        return n;
    }

    COffer m_unit;
};

} // namespace

// The panel list's descriptions are written from its lines as the last panelisation left them:
// with the insulation changed to mineral wool (code 2) and the unit panelised again, the same
// panels read the new word.
TEST_F(UnitPanelisationTest, PanelDescriptionsFollowTheLastPanelisation)
{
    UnitProductionData& data = Panelise(1, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kFan, 1200.0}});
    ASSERT_FALSE(data.panelList.empty());
    EXPECT_EQ(PanelList::Description(data.panelList[0]), QStringLiteral("PANNELLO DIM. 2297 x 997 SP 35 ZINCATO-ZN PLAST POLIURETANO"));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Isolante = 2; });
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    ASSERT_FALSE(data.panelList.empty());
    EXPECT_EQ(PanelList::Description(data.panelList[0]), QStringLiteral("PANNELLO DIM. 2297 x 997 SP 35 ZINCATO-ZN PLAST LANA MINERALE"));
}

TEST_F(UnitPanelisationTest, SingleDeckUnitIsOneModuleWithItsPanelsAndFrame)
{
    const UnitProductionData& data = Panelise(1, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 1u);
    const infoPannelliSezione& m = data.modules[0];
    EXPECT_DOUBLE_EQ(m.length, 2300.0);
    EXPECT_DOUBLE_EQ(m.width, 1530.0);
    EXPECT_DOUBLE_EQ(m.height, 1040.0);
    EXPECT_EQ(m.firstSection, 1);
    EXPECT_EQ(m.lastSection, 3);
    EXPECT_EQ(m.sections.size(), 3u);
    EXPECT_FALSE(m.upperLine);
    EXPECT_EQ(m.jointType, 2);
    // walls 2 and 4: 2300 x 1000; roof and floor 2300 x 1530; end walls not built
    EXPECT_TRUE(m.Wall(1).Sviluppi.empty() && m.Wall(3).Sviluppi.empty());
    for (int w : {2, 4}) {
        ASSERT_EQ(m.Wall(w).Sviluppi.size(), 1u);
        EXPECT_DOUBLE_EQ(m.Wall(w).Sviluppi[0].x, 2297.0);
        EXPECT_DOUBLE_EQ(m.Wall(w).Sviluppi[0].y, 997.0);
    }
    EXPECT_DOUBLE_EQ(m.Wall(6).Sviluppi.at(0).y, 1527.0);
    ASSERT_EQ(data.panelList.size(), 2u);
    EXPECT_EQ(data.panelList[0].count, 2);
    EXPECT_EQ(data.panelList[0].faces.size(), 2u);
    EXPECT_EQ(data.panelList[0].faces[0].label, QStringLiteral("1B"));
    EXPECT_EQ(data.panelList[1].faces[1].label, QStringLiteral("1F"));
    EXPECT_EQ(PanelList::Description(data.panelList[0]), QStringLiteral("PANNELLO DIM. 2297 x 997 SP 35 ZINCATO-ZN PLAST POLIURETANO"));
    // frame: W = 1530 - 40, H = 1040 - 2 x 20 - 30, L = 2300 - 40; four of each
    EXPECT_EQ(Cut(data, ProfiliDim::kFrame, 1490.0)->count, 4);
    EXPECT_EQ(Cut(data, ProfiliDim::kFrame, 970.0)->count, 4);
    EXPECT_EQ(Cut(data, ProfiliDim::kFrame, 2260.0)->count, 4);
    EXPECT_EQ(Pieces(data, ProfiliDim::kJoint), 0);
}

TEST_F(UnitPanelisationTest, AOneModuleUnitOfSeries2HasTwelveFrameProfilesAndEightCorners)
{
    const UnitProductionData& data = Panelise(2, {{kCellFilter, 600.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 1u);
    EXPECT_EQ(data.modules[0].jointType, 2);
    EXPECT_EQ(Pieces(data, ProfiliDim::kFrame), 12);
    EXPECT_EQ(Pieces(data, ProfiliDim::kJoint), 0);
    EXPECT_EQ(data.cutList.size(), 3u);
    EXPECT_EQ(FrameStructure::Corners(data.modules[0].jointType), 8);
}

// The frame's height pieces of a one-module unit (sections 1040 mm high, double panel 70) are
// cut to the frame's span between its corners, H = 1040 - 2o - the height allowance (twice the
// clearance), with o half the double panel less the clearance on series 1 and 2, else the
// profile width; the module's weight takes the same pieces. By hand: series 1 1040 - 2 x 20 - 30
// = 970; series 2 1040 - 2 x 15 - 40 = 970; series 3 1040 - 2 x 40 - 10 = 950; series 4
// 1040 - 2 x 60 - 40 = 880. At 1 kg/m of frame profile (nothing else weighing) the casing
// weighs its four width, four height and four length pieces: 4 (W - 40 + H + L - 40) / 1000 kg.
TEST_F(UnitPanelisationTest, TheFramesHeightPiecesSpanTheFrameBetweenItsCornersOnEverySeries)
{
    struct Case
    {
        int serie;
        double height;
    };
    for (const Case c : {Case{1, 970.0}, Case{2, 970.0}, Case{3, 950.0}, Case{4, 880.0}}) {
        COffer unit;
        FillPanelUnit(unit, c.serie, {{kCellFilter, 600.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
        UnitProductionData& data = UnitProductionData::Of(unit);
        ASSERT_EQ(data.modules.size(), 1u);
        const ProfiliDim* pieces = Cut(data, ProfiliDim::kFrame, c.height);
        ASSERT_NE(pieces, nullptr) << "series " << c.serie;
        EXPECT_EQ(pieces->count, 4) << "series " << c.serie;
        unit.GetStructurePrices().StructureComponents[0].Valore1 = 1.0;
        FrameStructure(unit, data, *ProductionCasing::Of(unit)).CalcModuleWeights();
        const infoPannelliSezione& m = data.modules[0];
        EXPECT_NEAR(m.weight - m.sectionWeight, 4.0 * (m.width - 40.0 + c.height + m.length - 40.0) / 1000.0, 1e-9)
            << "series " << c.serie;
    }
}

TEST_F(UnitPanelisationTest, AJunctionEndsTheModuleBeforeItAndBelongsToNone)
{
    const UnitProductionData& data =
        Panelise(2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 2u);
    EXPECT_EQ(data.modules[0].firstSection, 1);
    EXPECT_EQ(data.modules[0].lastSection, 2);
    EXPECT_DOUBLE_EQ(data.modules[0].length, 1100.0);
    EXPECT_EQ(data.modules[1].firstSection, 4);
    EXPECT_EQ(data.modules[1].lastSection, 4);
    // the second module stands against the first: 50 + 1100 + 36 (its joint profile)
    EXPECT_DOUBLE_EQ(data.modules[1].startX, 50.0 + 1100.0 + 36.0);
    // first and last module of the deck: one closed frame each (2 + 2 frame, 2 + 2 joint ends)
    for (const infoPannelliSezione& m : data.modules)
        EXPECT_EQ(m.jointType, 1);
    EXPECT_EQ(Pieces(data, ProfiliDim::kJoint), 2 * (2 + 2));
}

TEST_F(UnitPanelisationTest, AStackedUnitPutsItsReturnPartOnTheUpperLine)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    const UnitProductionData& data =
        Panelise(1, {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
    ASSERT_EQ(m_unit.GetPosRipresa(), 1);
    ASSERT_EQ(data.modules.size(), 2u);
    const infoPannelliSezione& upper = data.modules[0];
    const infoPannelliSezione& lower = data.modules[1];
    EXPECT_TRUE(upper.upperLine);
    EXPECT_TRUE(upper.returnPart);
    EXPECT_EQ(upper.firstSection, 1);
    EXPECT_EQ(upper.lastSection, 2);
    EXPECT_DOUBLE_EQ(upper.length, 1800.0);
    EXPECT_DOUBLE_EQ(upper.startY, 2 * 20.0 + 1030.0);
    EXPECT_FALSE(lower.upperLine);
    EXPECT_TRUE(lower.supplyStart);
    EXPECT_EQ(lower.firstSection, 3);
    EXPECT_DOUBLE_EQ(lower.length, 1800.0);
    EXPECT_DOUBLE_EQ(lower.startY, 0.0);
    // the return length: start profile + length + end profile of the upper line
    EXPECT_DOUBLE_EQ(data.returnLength, 40.0 + 1800.0 + 40.0);
    EXPECT_EQ(data.panelList.size(), 2u);
    EXPECT_EQ(data.panelList[0].count, 4);   // walls 2 and 4 of both modules: 1797 x 997
    EXPECT_DOUBLE_EQ(data.panelList[0].x, 1797.0);
}

TEST_F(UnitPanelisationTest, ATechnicalCompartmentIsALastModuleWithOneBuiltSideWall)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 2; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoattacchi = 1; });
    const UnitProductionData& data = Panelise(1, {{kCellFilter, 600.0}, {kCoolingCoil, 900.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 2u);
    const infoPannelliSezione& tech = data.modules.back();
    EXPECT_EQ(tech.name, QStringLiteral("Vano Tecnico"));
    EXPECT_DOUBLE_EQ(tech.width, 620.0);
    EXPECT_DOUBLE_EQ(tech.length, 1250.0);   // the cooling coil's 900 mm, at least 1250
    EXPECT_DOUBLE_EQ(tech.height, 1030.0 + 2 * 20.0);
    EXPECT_DOUBLE_EQ(tech.startProfile, 25.0);
    EXPECT_EQ(tech.thicknessCode, 3.0);
    const std::array<bool, 6> shown{false, true, false, false, false, false};
    EXPECT_EQ(tech.wallShown, shown);
    for (const PannelliDim& line : data.panelList) {
        for (const panelFace& face : line.faces)
            EXPECT_FALSE(face.label.startsWith(QLatin1Char('2')));
    }
}

TEST_F(UnitPanelisationTest, ASectionOfUnknownLengthStopsThePanelisation)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}, {kFan, -1.0}});
    QString error;
    EXPECT_FALSE(UnitPanelisation(m_unit).RecalcStructure(true, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Error for section ")));
    EXPECT_TRUE(error.endsWith(QStringLiteral(" length. No panels calculation!")));
    EXPECT_TRUE(UnitProductionData::Of(m_unit).modules.empty());
    EXPECT_FALSE(m_unit.GetUnitFormulaValue(QStringLiteral("NTOTPANNELLI"), 1).has_value());
}

TEST_F(UnitPanelisationTest, AnUnknownSeriesIsRefused)
{
    FillPanelUnit(m_unit, 7, {{kCellFilter, 600.0}});
    QString error;
    EXPECT_FALSE(UnitPanelisation(m_unit).RecalcStructure(true, error));
    EXPECT_TRUE(UnitProductionData::Of(m_unit).modules.empty());
}

TEST_F(UnitPanelisationTest, PanelVariablesOfTheFormulasAreAnsweredOncePanelised)
{
    EXPECT_FALSE(m_unit.GetUnitFormulaValue(QStringLiteral("NPANNELLI"), 1).has_value());
    Panelise(1, {{kCellFilter, 600.0}, {kFan, 1200.0}});
    EXPECT_EQ(m_unit.GetUnitFormulaValue(QStringLiteral("NTOTPANNELLI"), 1), 4.0);
    EXPECT_EQ(m_unit.GetUnitFormulaValue(QStringLiteral("NPANNELLI"), 2), 4.0);
    EXPECT_EQ(m_unit.GetUnitFormulaValue(QStringLiteral("ALETTAOMEGA"), 1), 15.0);
    EXPECT_EQ(m_unit.GetUnitFormulaValue(QStringLiteral("PANN"), 1), 35.0);
}

// A formula reads the panels of the unit as it stands, whatever was panelised last: a section
// lengthened after the panelisation has no panel count until the unit is panelised again, and
// then the count of a unit built with that length; another unit's panelisation changes nothing.
TEST_F(UnitPanelisationTest, PanelVariablesAreThoseOfTheUnitAsItStands)
{
    Panelise(1, {{kCellFilter, 600.0}, {kFan, 1200.0}});
    const auto value = [this](const char* name, int position) {
        return m_unit.GetUnitFormulaValue(QLatin1String(name), position);
    };
    ASSERT_EQ(value("NPANNELLI", 2), 4.0);
    EXPECT_EQ(value("LPANN", 2), 0.0);   // no formula stands on one panel of the list
    EXPECT_EQ(value("HPANN", 2), 0.0);

    COffer other;
    FillPanelUnit(other, 1, {{kCellFilter, 600.0}, {kFan, 3000.0}, {kCellFilter, 600.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(other).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_EQ(value("NPANNELLI", 2), 4.0);
    EXPECT_EQ(value("NTOTPANNELLI", 1), 4.0);

    dynamic_cast<PanelSection&>(*m_unit.GetSectionAt(1)).SetLength(3000.0);
    for (const char* name : {"NPANNELLI", "NTOTPANNELLI", "LPANN", "ALETTAOMEGA"})
        EXPECT_FALSE(value(name, 2).has_value()) << name << " of the layout before the change";
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    COffer built;
    FillPanelUnit(built, 1, {{kCellFilter, 600.0}, {kFan, 3000.0}});
    ASSERT_TRUE(UnitPanelisation(built).RecalcStructure(true, error)) << error.toStdString();
    for (const char* name : {"NPANNELLI", "NTOTPANNELLI"}) {
        ASSERT_TRUE(value(name, 2).has_value()) << name;
        EXPECT_EQ(value(name, 2), built.GetUnitFormulaValue(QLatin1String(name), 2)) << name;
    }
}

TEST_F(UnitPanelisationTest, AFixedLayoutKeepsTheEditedModuleSizesInProductionMode)
{
    UnitProductionData& data = Panelise(1, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    ASSERT_EQ(data.modules.size(), 2u);
    m_unit.SetProductionMode(true);
    data.modules[0].length = 750.0;   // edited in the module dialog
    data.FixModuleLayout();
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(data.modules[0].length, 750.0);
    EXPECT_DOUBLE_EQ(data.modules[1].length, 1200.0);
    m_unit.SetProductionMode(false);
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(data.modules[0].length, 600.0) << "the design panelisation computes its own modules";
}

TEST_F(UnitPanelisationTest, AFixedLayoutOfOtherModulesIsReleased)
{
    UnitProductionData& data = Panelise(1, {{kCellFilter, 600.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    m_unit.SetProductionMode(true);
    data.modules.pop_back();
    data.modules[0].length = 750.0;
    data.FixModuleLayout();   // one module where the unit has two
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    ASSERT_EQ(data.modules.size(), 2u);
    EXPECT_DOUBLE_EQ(data.modules[0].length, 600.0);
    EXPECT_FALSE(data.layoutFixed);
}

namespace {

struct RecoveryCase
{
    const char* name;
    std::unique_ptr<CBaseSect> (*make)();
};

class RecoveryPanelisationTest : public ::testing::TestWithParam<RecoveryCase>
{
protected:
    COffer m_unit;
};

} // namespace

TEST_P(RecoveryPanelisationTest, TheRecoverySectionGivesItsModuleThePartitionAsReferenceHeight)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}});
    m_unit.AppendLoadedSection(GetParam().make());
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    const UnitProductionData& data = UnitProductionData::Of(m_unit);
    // The recovery ends its module (no junction follows it) and builds its upper piece over it.
    ASSERT_EQ(data.modules.size(), 3u);
    const infoPannelliSezione& upper = data.modules[1];
    EXPECT_EQ(upper.piece, 1);
    EXPECT_TRUE(upper.upperLine);
    ASSERT_EQ(upper.sections.size(), 1u);
    EXPECT_EQ(upper.sections[0]->GetPosition(), 2);
    EXPECT_DOUBLE_EQ(upper.startX, 600.0);
    // Series 1, panel code 1: profile offset 70 / 2 - 15 = 20 mm above and below the partition.
    EXPECT_DOUBLE_EQ(data.modules[0].heightOverride, m_unit.GetGeometry().GetInnerHeight(99) + 2.0 * 20.0);
    EXPECT_DOUBLE_EQ(data.modules[2].heightOverride, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecoveryPanelisationTest, ::testing::Values(
    RecoveryCase{"Wheel", [] { return std::unique_ptr<CBaseSect>(std::make_unique<ChosenWheel>()); }},
    RecoveryCase{"Plate", [] { return std::unique_ptr<CBaseSect>(std::make_unique<ChosenPlate>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// hand calculation (series 2: profiles 50 mm, 36 mm where two modules join): filter 600 and coil
// 500 in one module, a junction, the fan of 1200 in the next: 50 + 1100 + 36 and 36 + 1200 + 50,
// 2472 mm. Before the unit is divided its length is the estimate from the sections, 600 + 500 +
// 1200 + 2 x 50 = 2400; once a section changes the modules no longer describe the unit: the
// estimate again (the fan of 1300: 2500) until it is divided again (2572).
TEST_F(UnitPanelisationTest, TheUnitsLengthIsItsCasingsWhileTheModulesDescribeIt)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), 2400.0);
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(m_unit.GetLength(), 2472.0);
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), 2472.0);
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(true), 2400.0) << "the estimate, asked for";

    dynamic_cast<PanelSection&>(*m_unit.GetSectionAt(3)).SetLength(1300.0);
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), 2500.0);
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(m_unit.GetLength(), 2572.0);
}

struct AirPathCase
{
    const char* name;
    int junction;                 // the heat recovery the parts join at
    bool returnOnTop;             // the return filter and fan stand on the upper deck
    std::vector<bool> returnPart; // of each module, in the module order
    bool supplyOnTop = false;     // a filter of 600 mm on the upper deck right after the recovery
    // the first and the last section of each module, in the module order
    std::vector<std::pair<short, short>> ends = {};
};

class ReturnPathModulesTest : public ::testing::TestWithParam<AirPathCase> {};

// A filter and a fan before the recovery, a coil and a fan after it. Before a plate the lower
// deck carries the return air (the outdoor air comes in above it), before a wheel the upper one:
// the module of those sections is a return-part module exactly when they carry the return air.
// The return part's upper-deck run ends at its last section, the fan: its module closes there,
// before the recovery's, and the upper deck after the recovery starts a module of its own.
TEST_P(ReturnPathModulesTest, AModuleOfTheReturnAirIsAReturnPartModule)
{
    const AirPathCase& c = GetParam();
    COffer unit;
    std::vector<PanelSectionSpec> sections{{kCellFilter, 600.0, c.returnOnTop}, {kFan, 1000.0, c.returnOnTop},
                                           {c.junction, 1200.0}};
    if (c.supplyOnTop)
        sections.push_back({kCellFilter, 600.0, true});
    sections.insert(sections.end(), {{kHeatingCoil, 500.0}, {kFan, 1200.0}});
    FillPanelUnit(unit, 1, sections);
    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    ASSERT_EQ(unit.GetPosRipresa(), 2) << "the recovery is the junction";
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(unit).modules;
    std::vector<bool> found;
    std::vector<std::pair<short, short>> ends;
    for (const infoPannelliSezione& module : modules) {
        found.push_back(module.returnPart);
        ends.emplace_back(module.firstSection, module.lastSection);
    }
    EXPECT_EQ(found, c.returnPart);
    if (!c.ends.empty()) {
        EXPECT_EQ(ends, c.ends);
    }
    if (c.supplyOnTop)
        return;   // the return air comes in above the supply part too
    for (const infoPannelliSezione& module : modules) {
        if (module.returnPart) {
            EXPECT_EQ(module.sections.front()->GetPosition(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recoveries, ReturnPathModulesTest,
    ::testing::Values(
        // the plate's module holds the lower return sections and the plate; the supply module after it
        AirPathCase{"ReturnBelowBeforeAPlate", kPlateRecovery, false, {true, false}},
        // the same sections below a wheel carry the outdoor air: no return module
        AirPathCase{"OutdoorBelowBeforeAWheel", kRotaryRecovery, false, {false, false}},
        // on the upper deck before a wheel they carry the return air: their own upper-line module,
        // closed at the fan, the return part's last upper-deck section, before the wheel's
        AirPathCase{"ReturnAboveBeforeAWheel", kRotaryRecovery, true, {true, false, false}, false, {{1, 2}, {3, 3}, {4, 5}}},
        // upper-deck sections on both sides of the junction: the return part's (filter, fan) end
        // their module at the fan; the filter after the recovery is the upper module of the
        // supply part. Before a wheel the upper deck carries the return air, before a plate the
        // outdoor air; after either the return air comes in above.
        AirPathCase{"OnTopOnBothSidesOfAWheel", kRotaryRecovery, true, {true, false, true, false}, true,
                    {{1, 2}, {3, 3}, {4, 4}, {5, 6}}},
        AirPathCase{"OnTopOnBothSidesOfAPlate", kPlateRecovery, true, {false, false, true, false}, true,
                    {{1, 2}, {3, 3}, {4, 4}, {5, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

