// The rings and joints (profiles across the side walls, the roof and the floor) of a heat
// recovery's casing on the other line, where it meets its neighbours there, in units built
// through the program's own methods: sections added, moved on top, the recoveries chosen, the
// unit panelised as the production sheet does it. Each casing measures from its own start, where
// the recovery starts in it. By hand, series 1 (profile P 40, corner K 30, clearance C 15,
// panels 1.5 mm in from each profile or joint; DEMO 10 inner height 780):
// - stacked wheel, DEMO 10 (L 500): in the casing below the wheel, the ring at L − K = 470, its
//   side panel 470 − 3 = 467 long; it stood at −30 (the deck's start 0 + L − K, less the
//   casing's L), outside the casing, where the panels ignored it;
// - stacked plate, DEMO 10 (L 1420): at L − K = 1390, side panel 1387;
// - stacked long plate, DEMO 18 (L 2870, split inside, the casings after the split kept): the
//   casing below stops at the split, holds no end of the plate and gets no ring (it stood at
//   −30); its side panel the casing's 2160 less 3;
// - side by side, DEMO 10: a filter of 310 below and one on top before the recovery, a filter
//   on top after it and an inspection section below. The upper line runs in the unit's order:
//   the filter before in a module of its own, the recovery's casing joined by the filter after it.
//   Wheel: the ring it shares with the filter after it at L − K = 470, side panel 467; none at
//   its start (the filter before it on its deck brings its own ring at its end). Plate: its
//   upper casing's offset L + (C + K) = 1465 for the neighbour it is joined with; the joint with
//   it at 1465 − K = 1435 across the side walls, the roof and the floor, side panel 1432. The
//   filter before it is a module of its own, against the casing's start frame: it adds nothing
//   (before, a further C + K to the offset, 1510, the joint at 1480, 60 mm into the filter after,
//   and a joint at the casing's start, 0, against its frame). With the filter after it only: the
//   same. With the filter before it only: the wheel no ring, its side panel the whole 497; the
//   plate no joint, side panel 1417. Before, the recoveries read the two neighbours the other
//   way round: with one neighbour only, the wheel's ring stood at its end beside no neighbour
//   (or at none beside one), the plate's joint at its start beside none or past the end of its
//   casing.
#include "sections/geometry/DemoTenRecoveryUnit.h"

#include "app/ProductionSheetSetup.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadEntity.h"
#include "production/PanelPlaceEdit.h"
#include "production/PanelList.h"
#include "production/ProductionSheet.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/StepModelReader.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr double P = 40.0;   // series 1 frame profile, mm
constexpr double kTolerance = 0.1;   // mm
// The walls along the unit, 0-based: the two side walls, the roof and the floor.
constexpr int kAlongWalls[] = {1, 3, 4, 5};
constexpr int kSideWall = 1;
constexpr int kFloorWall = 5;

struct Placed
{
    int kind;
    bool onTop;
};

struct RingCase
{
    const char* name;
    int demoSize;
    bool stacked;
    bool topBefore;                // side by side: a filter on top before the recovery
    bool topAfter;                 // and one after it
    int recovery;
    double length;                 // the recovery's length, mm (checked)
    int recirculation;             // the recirculation damper's arrangement; 0 as the catalogue gives it
    std::vector<double> side;      // profiles across the first side wall, mm from the casing's start
    std::vector<double> floor;     // across the floor
    std::pair<double, double> sidePanel;   // the casing's first side panel, along and across, mm
};

// The demo unit `c` names, with a filter, an inspection section, the recovery, an inspection
// section and a filter (stacked), or a filter below, a filter on top (where the case puts one),
// the recovery, a filter on top (likewise) and an inspection section (side by side); false when
// a section cannot be added, set or chosen.
bool Build(COffer& unit, CatalogueArchive& archive, const RingCase& c)
{
    const int flow = c.demoSize == 10 ? 4000 : 20000;
    unit.EditRow([flow](COfferteRigheRowAccessor& row) { row.portatarip = flow; });
    if (!DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, c.demoSize, flow))
        return false;
    unit.EditRow([&c](COfferteRigheRowAccessor& row) {
        row.Serie = 1;
        row.SpessorePannelli = 1;
        row.verticale = c.stacked ? 1 : 0;
    });
    const std::vector<Placed> stacked{{kCellFilter, false}, {kInspection, false}, {c.recovery, false},
                                      {kInspection, false}, {kCellFilter, false}};
    std::vector<Placed> sideBySide{{kCellFilter, false}};
    if (c.topBefore)
        sideBySide.push_back({kCellFilter, true});
    sideBySide.push_back({c.recovery, false});
    if (c.topAfter)
        sideBySide.push_back({kCellFilter, true});
    sideBySide.push_back({kInspection, false});
    for (const Placed& p : c.stacked ? stacked : sideBySide) {
        CBaseSect* section = unit.AddSection(p.kind, -1);
        if (!section)
            return false;
        auto* recovery = dynamic_cast<CRecuperatoreSect*>(section);
        if (recovery && c.recirculation != 0 &&
            recovery->GetDamper(CRecuperatoreSect::kRecirculationDamper)
                    .SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, c.recirculation) != 0)
            return false;
        if (p.onTop) {
            section->SetOnTop(true);
            unit.ScanSections();
        }
    }
    unit.ValidateSections(true);
    if (!SelectedRecoveries::Adopt(unit))
        return false;
    unit.ValidateSections(false);
    return true;
}

// The module on the line other than the recovery's own module that holds the recovery.
std::optional<size_t> CasingOver(const std::vector<infoPannelliSezione>& modules, int recovery)
{
    std::optional<size_t> own;
    for (size_t m = 0; m < modules.size(); ++m) {
        const auto& s = modules[m].sections;
        const bool holds = std::any_of(s.begin(), s.end(), [recovery](const CBaseSect* x) { return x->GetKind() == recovery; });
        if (!holds)
            continue;
        if (!own)
            own = m;
        else if (modules[m].upperLine != modules[*own].upperLine)
            return m;
    }
    return std::nullopt;
}

// The panel list holds a panel of `size` (either way round) for wall `wall` of module `module`.
bool Listed(const UnitProductionData& data, int module, int wall, std::pair<double, double> size)
{
    const QString label = PanelList::WallLabel(module, wall);
    return std::any_of(data.panelList.begin(), data.panelList.end(), [&](const PannelliDim& line) {
        const bool holds = std::any_of(line.faces.begin(), line.faces.end(), [&](const panelFace& f) { return f.label == label; });
        return holds && std::minmax(line.x, line.y) == std::minmax(size.first, size.second);
    });
}

// The unit of case `c` built and panelised, with the recovery's casing on the other line.
struct PanelisedUnit
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    COffer unit;
    std::optional<size_t> casing;

    // What went wrong, empty when nothing did.
    QString Open(const RingCase& c)
    {
        if (!sessions.IsOpen())
            return sessions.Error();
        if (!Build(unit, archive, c))
            return QStringLiteral("the unit of %1 could not be built").arg(QLatin1String(c.name));
        QString error;
        if (!ProductionSheet::EnsurePanelised(unit, error))
            return error;
        casing = CasingOver(UnitProductionData::Of(unit).modules, c.recovery);
        return casing ? QString() : QStringLiteral("no casing over the recovery");
    }

    // The unit exported as a STEP file and read back with OpenCASCADE; `error` says why not.
    ReadModel ExportedModel(QString& error)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("unit.step"));
        C3DStepIntegrator engine(path);
        engine.catalogue = &archive.Databases().m_dbMacchine;
        const Export3DResult result = engine.ExportUnit(unit, nullptr);
        if (!result.written) {
            error = result.message;
            return {};
        }
        return ReadStepModel(path);
    }
};

class RecoveryCasingRingsTest : public ::testing::TestWithParam<RingCase>
{
};

} // namespace

TEST_P(RecoveryCasingRingsTest, TheCasingOnTheOtherLineSharesItsRingAtTheRecoverysEnd)
{
    const RingCase& c = GetParam();
    PanelisedUnit u;
    const QString opened = u.Open(c);
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
    const UnitProductionData& data = UnitProductionData::Of(u.unit);
    const std::optional<size_t> casing = u.casing;
    const infoPannelliSezione& module = data.modules[*casing];
    ASSERT_DOUBLE_EQ(module.sections.front()->GetLength(), c.length);
    ASSERT_EQ(module.sections.front()->GetKind(), c.recovery) << "the casing starts with the recovery";

    for (const int wall : kAlongWalls) {
        for (const infoOmega& omega : module.walls[static_cast<size_t>(wall)].Omega) {
            EXPECT_GE(omega.POSXOMEGA, 0.0) << "wall " << wall << ": a profile before the casing's start";
            EXPECT_LE(omega.POSXOMEGA, module.length) << "wall " << wall << ": a profile after the casing's end";
        }
    }
    const auto across = [&module](int wall) {
        std::vector<double> x;
        for (const infoOmega& omega : module.walls[static_cast<size_t>(wall)].Omega) {
            if (!omega.ORIZZONTALE)
                x.push_back(omega.POSXOMEGA);
        }
        return x;
    };
    EXPECT_EQ(across(kSideWall), c.side);
    EXPECT_EQ(across(kFloorWall), c.floor);
    // the panel list: the casing's side panels, one size each (the line's x along the wall)
    const svilPann& first = module.walls[kSideWall].Sviluppi.front();
    EXPECT_DOUBLE_EQ(first.x, c.sidePanel.first);
    EXPECT_DOUBLE_EQ(first.y, c.sidePanel.second);
    EXPECT_TRUE(Listed(data, static_cast<int>(*casing), kSideWall, c.sidePanel));
}

INSTANTIATE_TEST_SUITE_P(
    Recoveries, RecoveryCasingRingsTest,
    ::testing::Values(
        RingCase{"StackedWheel", 10, true, false, false, kRotaryRecovery, 500.0, 0, {470.0}, {470.0}, {467.0, 777.0}},
        RingCase{"StackedPlate", 10, true, false, false, kPlateRecovery, 1420.0, 0, {1390.0}, {1390.0}, {1387.0, 777.0}},
        RingCase{"StackedLongPlate", 18, true, false, false, kPlateRecovery, 2870.0,
                 RecoveryDamperCodes::kRecirculationAtEnd, {}, {}, {2157.0, 1417.0}},
        RingCase{"SideBySideWheel", 10, false, true, true, kRotaryRecovery, 500.0, 0, {470.0}, {470.0}, {467.0, 777.0}},
        RingCase{"SideBySidePlate", 10, false, true, true, kPlateRecovery, 1420.0, 0, {1435.0}, {1435.0},
                 {1432.0, 777.0}},
        RingCase{"SideBySideWheelAfter", 10, false, false, true, kRotaryRecovery, 500.0, 0, {470.0}, {470.0}, {467.0, 777.0}},
        RingCase{"SideBySidePlateAfter", 10, false, false, true, kPlateRecovery, 1420.0, 0, {1435.0}, {1435.0},
                 {1432.0, 777.0}},
        RingCase{"SideBySideWheelBefore", 10, false, true, false, kRotaryRecovery, 500.0, 0, {}, {}, {497.0, 777.0}},
        RingCase{"SideBySidePlateBefore", 10, false, true, false, kPlateRecovery, 1420.0, 0, {}, {}, {1417.0, 777.0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The stacked wheel's casing below it in the STEP model (read back with OpenCASCADE) and in the
// side face of the production drawing: the ring's profile stands P + 470 = 510 mm from the
// casing's outer start, 30 mm wide to 540, the casing's inside ending at P + 500 = 540.
TEST(RecoveryCasingRingsModelTest, TheStackedWheelsRingStandsInsideItsCasingInTheModelAndTheSideFace)
{
    const RingCase c{"StackedWheel", 10, true, false, false, kRotaryRecovery, 500.0, 0, {470.0}, {470.0}, {467.0, 777.0}};
    PanelisedUnit u;
    const QString opened = u.Open(c);
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
    COffer& unit = u.unit;
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(unit).modules;
    const std::optional<size_t> casing = u.casing;
    QString error;

    const ReadModel model = u.ExportedModel(error);
    ASSERT_TRUE(model.ok) << error.toStdString();
    ASSERT_EQ(model.modules.size(), modules.size());
    const ReadModule& read = model.modules[*casing];
    std::set<double> omegaStarts;   // mm from the casing's outer start
    for (const ReadPart& part : read.parts) {
        if (!part.name.startsWith(QLatin1String("PANN")) && part.name.contains(QLatin1Char('_')))
            omegaStarts.insert(std::round(part.box.min[0] - read.box.min[0]));
    }
    EXPECT_EQ(omegaStarts, std::set<double>{P + 470.0}) << "on both side walls, the roof and the floor";

    ProductionSheetSources sources = ProductionSheetSetup::Sources(unit, false);
    sources.titleBlock = false;
    sources.viewFace = ProductionSheet::kSideViewFace;
    const std::unique_ptr<CadDrawing> side = ProductionSheet(unit, sources).Build(error);
    ASSERT_NE(side, nullptr) << error.toStdString();
    // the casing's own panels and profiles on its side face, by their tags
    CadExtents panels;
    std::vector<CadExtents> rings;
    for (const auto& e : side->Entities()) {
        const CadProperties& tags = e->Properties();
        const QString moduleTag = QString::fromLatin1(PanelPlaceEdit::kModuleTag);
        if (!tags.Has(moduleTag) || tags.Value(moduleTag).toInt() != static_cast<int>(*casing))
            continue;
        if (tags.Has(QString::fromLatin1(PanelPlaceEdit::kOmegaTag)))
            rings.push_back(side->Extents(*e));
        else if (tags.Has(QString::fromLatin1(PanelPlaceEdit::kPanelTag)))
            panels.Add(side->Extents(*e));
    }
    ASSERT_FALSE(panels.IsEmpty());
    ASSERT_EQ(rings.size(), 1u);
    // the panel 1.5 mm in from the casing's inner start, 467 long; the ring 30 wide after it
    const double inner = panels.Min().x() - 1.5;
    EXPECT_NEAR(panels.Max().x() - inner, 470.0 - 1.5, kTolerance);
    EXPECT_NEAR(rings[0].Min().x() - inner, 470.0, kTolerance);
    EXPECT_NEAR(rings[0].Max().x() - inner, 500.0, kTolerance);
}
// The stacked long plate's four casings and the parts' modules on their lines. By hand, DEMO
// 18, series 1: the plate L 2870 keeps after its split a casing of 630, so that its first casings
// (0 on top, 1 below) run 2870 − 630 − 2P = 2160, outer 2240, and the casings after the split (2 on
// top, 3 below) are 630 + 2P = 710 long outside; the return part's module on top (filter 310 and
// inspection section 500) and the supply part's module below (the same two) each 810, outer 890.
// The plate stands across both lines as one box: casing 2 straight after casing 0 and over casing
// 3, the return part's module after it, over the supply part's module; each line 2240 + 710 +
// 890 = 3840 long. Before, casing 2 started where the division started the return module and
// came after it: 890 further on, with the return module over the plate's casing 3.
TEST(RecoveryCasingPlacementTest, TheStackedLongPlatesCasingAfterItsSplitStandsStraightAfterItsFirstCasing)
{
    const RingCase c{"StackedLongPlate", 18, true, false, false, kPlateRecovery, 2870.0,
                     RecoveryDamperCodes::kRecirculationAtEnd, {}, {}, {2157.0, 1417.0}};
    PanelisedUnit u;
    const QString opened = u.Open(c);
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(u.unit).modules;
    // the module on `upper` line that is casing `casing` of the plate, or the part's module there
    const auto find = [&modules](bool upper, int casing, bool plate) -> std::optional<size_t> {
        for (size_t m = 0; m < modules.size(); ++m) {
            const infoPannelliSezione& module = modules[m];
            const bool holdsPlate = module.sections.front()->GetKind() == kPlateRecovery;
            if (module.upperLine == upper && holdsPlate == plate && (!plate || module.piece == casing))
                return m;
        }
        return std::nullopt;
    };
    const std::optional<size_t> top0 = find(true, 0, true), top2 = find(true, 2, true), returnModule = find(true, 0, false);
    const std::optional<size_t> below1 = find(false, 1, true), below3 = find(false, 3, true), supply = find(false, 0, false);
    for (const std::optional<size_t>& m : {top0, top2, returnModule, below1, below3, supply})
        ASSERT_TRUE(m.has_value());
    const auto x = [&modules](const std::optional<size_t>& m) { return modules[*m].startX; };
    const double origin = x(top0);
    EXPECT_DOUBLE_EQ(x(top2) - origin, 2240.0) << "casing 2 straight after casing 0";
    EXPECT_DOUBLE_EQ(x(returnModule) - origin, 2240.0 + 710.0) << "the return part's module after casing 2";
    EXPECT_DOUBLE_EQ(x(below1) - origin, 0.0);
    EXPECT_DOUBLE_EQ(x(below3) - origin, 2240.0);
    EXPECT_DOUBLE_EQ(x(supply) - origin, 2240.0 + 710.0);
    EXPECT_DOUBLE_EQ(UnitProductionData::Of(u.unit).returnLength, 3840.0);

    // the STEP model read back: each module's box starts where its place says, mm from casing 0's
    QString error;
    const ReadModel model = u.ExportedModel(error);
    ASSERT_TRUE(model.ok) << error.toStdString();
    ASSERT_EQ(model.modules.size(), modules.size());
    const auto boxX = [&model](const std::optional<size_t>& m) { return model.modules[*m].box.min[0]; };
    const double boxOrigin = boxX(top0);
    EXPECT_NEAR(boxX(top2) - boxOrigin, 2240.0, kTolerance);
    EXPECT_NEAR(boxX(returnModule) - boxOrigin, 2950.0, kTolerance);
    EXPECT_NEAR(boxX(below3) - boxOrigin, 2240.0, kTolerance);
    EXPECT_NEAR(boxX(supply) - boxOrigin, 2950.0, kTolerance);
}

// The figures of the upper casing that the later stages of the panelisation read: the plate's
// offset (its joint with the module it is joined with, the floor opening's length that the
// marking looks for) and, on a casing that stands alone, its floor over the recovery marked as
// the damper's opening. A module before the casing changes neither. By hand, DEMO 10, series 1
// (C 15, K 30): the plate L 1420 with the filter after it: L + C + K = 1465, with or without the
// filter before; with the filter before it only, L = 1420. Before, the filter before added C + K:
// 1510 and 1465.
TEST(RecoveryUpperCasingTest, ThePlatesOffsetCountsOnlyTheNeighbourItIsJoinedWith)
{
    struct Case
    {
        RingCase unit;
        double offset;
    };
    const std::vector<Case> cases{
        {{"Both", 10, false, true, true, kPlateRecovery, 1420.0, 0, {}, {}, {}}, 1465.0},
        {{"After", 10, false, false, true, kPlateRecovery, 1420.0, 0, {}, {}, {}}, 1465.0},
        {{"Before", 10, false, true, false, kPlateRecovery, 1420.0, 0, {}, {}, {}}, 1420.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.name);
        PanelisedUnit u;
        const QString opened = u.Open(c.unit);
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        const infoPannelliSezione& casing = UnitProductionData::Of(u.unit).modules[*u.casing];
        const auto* plate = dynamic_cast<const CRecupStaticoSect*>(casing.sections.front());
        ASSERT_NE(plate, nullptr);
        EXPECT_DOUBLE_EQ(plate->SplitOffset(), c.offset);
    }
}

// The casing's floor over the recovery is the damper's opening: one panel place from the
// casing's start to its end, alone on its line, or to the joint or ring it shares with the filter
// after it when joined with it (with or without a filter on top before the recovery, a module of
// its own). By hand (series 1, C 15, K 30; plate L 1420, wheel L 500):
// - alone: the plate's floor place 1417 + 2 x 1.5 = 1420 = its offset; the wheel's 497 + 3 = 500 = L;
// - joined: the plate's offset L + C + K = 1465 runs to the filter's start, the joint before it
//   at 1465 - K = 1435 = L + C, the opening 1435 long (panel 1432); the wheel's ring at L - K =
//   470 (panel 467); the filter's floor after it no opening.
// The roof over the recovery is none. Before, a module before the casing took a joint of K at
// the plate's start (place 1390, offset 1465) and K off the wheel's opening (470); a joined
// casing lost its opening flags: no floor was opened and the wheel's roof was; once the flags
// were kept, the plate's opening length, its offset less K only with a filter before it, missed
// the 1435 place without one.
TEST(RecoveryUpperCasingTest, TheCasingsFloorOverTheRecoveryIsOpenUpToItsJointOrItsEnd)
{
    struct Case
    {
        RingCase unit;
        size_t sections;   // in the casing: the recovery, and the filter joined with it
    };
    const std::vector<Case> cases{
        {{"PlateAlone", 10, false, true, false, kPlateRecovery, 1420.0, 0, {}, {}, {1417.0, 777.0}}, 1},
        {{"WheelAlone", 10, false, true, false, kRotaryRecovery, 500.0, 0, {}, {}, {497.0, 777.0}}, 1},
        {{"PlateBoth", 10, false, true, true, kPlateRecovery, 1420.0, 0, {}, {}, {1432.0, 777.0}}, 2},
        {{"PlateAfter", 10, false, false, true, kPlateRecovery, 1420.0, 0, {}, {}, {1432.0, 777.0}}, 2},
        {{"WheelBoth", 10, false, true, true, kRotaryRecovery, 500.0, 0, {}, {}, {467.0, 777.0}}, 2},
        {{"WheelAfter", 10, false, false, true, kRotaryRecovery, 500.0, 0, {}, {}, {467.0, 777.0}}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.name);
        PanelisedUnit u;
        const QString opened = u.Open(c.unit);
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        const infoPannelliSezione& casing = UnitProductionData::Of(u.unit).modules[*u.casing];
        ASSERT_EQ(casing.sections.size(), c.sections);
        const std::vector<svilPann>& floor = casing.walls[kFloorWall].Sviluppi;
        ASSERT_EQ(floor.size(), c.sections) << "a floor panel place over each";
        EXPECT_DOUBLE_EQ(floor[0].x, c.unit.sidePanel.first);
        EXPECT_EQ(floor[0].mark, IPanelWallRecord::kOpeningMark);
        for (size_t i = 1; i < floor.size(); ++i)
            EXPECT_EQ(floor[i].mark, 0) << "the filter's floor";
        for (const svilPann& roof : casing.walls[kFloorWall - 1].Sviluppi)
            EXPECT_EQ(roof.mark, 0) << "the roof at " << roof.posx;
    }
}
