// The fan section's own casing geometry: a plug fan's length from its installation length,
// impeller and the neighbours beside its outlet (with the outlet offset they leave it), its
// bulkhead opening and panel length in the panel divisions, and the divider profiles a housed
// fan asks for in a wide unit. Series 1 (corner 30 mm); lengths are rounded up to 10 mm.
#include "DivisionSection.h"
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "sections/core/IUnitFormulaValues.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanPanelDividers.h"

#include "support/ChosenFans.h"

#include <QHash>
#include <vector>
#include <gtest/gtest.h>

namespace {

constexpr int kPlugFan = 650;
constexpr int kHousedFan = 147;
constexpr int kCoil = 3;

// The unit's panel values the divider profiles read.
class PanelValues : public IUnitFormulaValues
{
public:
    std::optional<double> GetUnitFormulaValue(const QString& name, int) const override
    {
        const auto it = m_values.constFind(name);
        return it == m_values.constEnd() ? std::nullopt : std::optional<double>(*it);
    }
    QHash<QString, double> m_values{{"PANNELLO1", 1260.0}, {"LIMITEPANNELLO1", 2400.0}, {"LIMITEPANNELLO2", 1500.0}};
};

// A fan section of a given fan type whose catalogue data count as loaded.
class LoadedFan : public CVentMandata
{
public:
    explicit LoadedFan(int fanType, const IUnitFormulaValues* values = nullptr) : CVentMandata(nullptr)
    {
        m_bCatalogLoaded = true;
        m_dLength = 1000.0;
        m_pUnitValues = values;
        CAccessorioInfo entry;
        entry.IDValAccessorio = fanType;
        m_mapAccessories.insert(kFanTypeAccessory, entry);
    }
};

// A Gebhardt plug fan of `designation` ("PFP" an EC motor, "RDP" its own kind) with a 455 mm
// installation length.
FanCandidate PlugCandidate(const char* designation, int diameter)
{
    FanCandidate fan;
    fan.maker = FanMaker::Gebhardt;
    fan.designation = QString::fromLatin1(designation);
    fan.diameter = diameter;
    fan.length = 455;
    fan.width = fan.height = diameter + 200;
    return fan;
}

struct PlugLengthCase
{
    const char* name;
    const char* designation;
    int diameter;
    int previousKind;   // 0: the fan starts the unit
    bool mirrored;
    double length;      // mm, hand calculation below each case
    int outletOffset;   // mm
};

class PlugFanLengthTest : public ::testing::TestWithParam<PlugLengthCase> {};

TEST_P(PlugFanLengthTest, FollowsTheInstallationLengthImpellerAndNeighbours)
{
    const PlugLengthCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    if (c.previousKind != 0)
        unit.Append(std::make_unique<DivisionSection>(c.previousKind, 600.0));
    unit.Append(std::make_unique<LoadedFan>(kPlugFan));
    auto* fan = static_cast<CVentMandata*>(unit.At(unit.GetSectionCount()));
    unit.Append(std::make_unique<DivisionSection>(kFanPlenum, 0.0));
    fan->SetFanEnd(c.mirrored);
    QStringList messages;
    ASSERT_TRUE(fan->ChooseFan(PlugCandidate(c.designation, c.diameter), messages));
    EXPECT_DOUBLE_EQ(fan->GetLength(), c.length);
    EXPECT_EQ(fan->GetOutletOffset(), c.outletOffset);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, PlugFanLengthTest, ::testing::Values(
    // 455 + 200 + 110 + 50 + 200 = 1015
    PlugLengthCase{"RdpFanAddsItsWholeImpeller", "RDP 400", 400, kCoil, false, 1020.0, 200},
    // 455 + 200 + 110 + 50 = 815: a coil before a 400 mm fan keeps the offset
    PlugLengthCase{"OwnMotorFanAfterACoil", "RLM 400", 400, kCoil, false, 820.0, 200},
    // a plenum before it takes half the impeller away: 815 - 200 = 615
    PlugLengthCase{"OwnMotorFanAfterAPlenum", "RLM 400", 400, kPlenum, false, 620.0, 0},
    // nothing before it keeps the offset
    PlugLengthCase{"OwnMotorFanStartingTheUnit", "RLM 400", 400, 0, false, 820.0, 200},
    // below 340 mm the coil must divide its panels: 455 + 157.5 + 160 - 157.5 = 615
    PlugLengthCase{"SmallFanAfterACoilWithoutDivision", "RLM 315", 315, kCoil, false, 620.0, 0},
    // EC: 455 + 200 + 110 = 765
    PlugLengthCase{"EcFanAfterACoil", "PFP 400", 400, kCoil, false, 770.0, 0},
    // EC after a plenum: 765 - 200 = 565
    PlugLengthCase{"EcFanAfterAPlenum", "PFP 400", 400, kPlenum, false, 570.0, 0},
    // mirrored, the outlet looks forwards: nothing after its own plenum, 765 - 200
    PlugLengthCase{"MirroredEcFanAtTheUnitEnd", "PFP 400", 400, kCoil, true, 570.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlugFanLength, FollowsItsNeighboursAfterTheFanWasChosen)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kCoil, 600.0));
    unit.Append(std::make_unique<LoadedFan>(kPlugFan));
    auto* fan = static_cast<CVentMandata*>(unit.At(2));
    unit.Append(std::make_unique<DivisionSection>(kFanPlenum, 0.0));
    QStringList messages;
    ASSERT_TRUE(fan->ChooseFan(PlugCandidate("RLM 400", 400), messages));
    EXPECT_DOUBLE_EQ(fan->GetLength(), 820.0);   // 455 + 200 + 160, the coil keeps the offset
    // Its outlet now looks forwards, where nothing follows its own plenum: 815 - 200.
    fan->SetFanEnd(true);
    EXPECT_DOUBLE_EQ(fan->GetLength(), 620.0);
    EXPECT_EQ(fan->GetOutletOffset(), 0);
    // A coil added after its plenum gives the offset back.
    unit.Append(std::make_unique<DivisionSection>(kCoil, 600.0));
    EXPECT_DOUBLE_EQ(fan->GetLength(), 820.0);
    EXPECT_EQ(fan->GetOutletOffset(), 200);
}

TEST(PlugFanPanels, TheDivisionsSetTheBulkheadOpeningAndThePlugPanelLength)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kCoil, 600.0));
    unit.Append(std::make_unique<LoadedFan>(kPlugFan));
    auto* fan = static_cast<CVentMandata*>(unit.At(2));
    QStringList messages;
    ASSERT_TRUE(fan->ChooseFan(PlugCandidate("RDP 400", 400), messages));
    PanelModuleFake module;
    module.m_dStart = 600.0;
    fan->CalcPanelDivisions(module);
    EXPECT_DOUBLE_EQ(fan->GetPlugOpening(), 385.0);
    EXPECT_DOUBLE_EQ(fan->GetPlugOffset(), 0.0);
    // Lp = (45 + 12) x 10 = 570; 570 - 30 < 730, so c + Lp = 600 at the end of the unit's module.
    EXPECT_DOUBLE_EQ(fan->GetPanelLength(), 600.0);
    EXPECT_DOUBLE_EQ(*fan->GetFormulaVariable(QStringLiteral("LENPORTA")), 570.0);
    EXPECT_DOUBLE_EQ(*fan->GetFormulaVariable(QStringLiteral("LENPANNPEAF")), 600.0);
    EXPECT_DOUBLE_EQ(*fan->GetFormulaVariable(QStringLiteral("TIPOFAN")), 4.0);
}

TEST(PlugFanPanels, AFanNotYetChosenKeepsTheBasePanelLength)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<LoadedFan>(kPlugFan));
    PanelModuleFake module;
    unit.At(1)->CalcPanelDivisions(module);
    EXPECT_DOUBLE_EQ(unit.At(1)->GetPanelLength(), 1000.0);
    EXPECT_DOUBLE_EQ(static_cast<CVentMandata*>(unit.At(1))->GetPlugOpening(), 0.0);
}

// --- divider profiles ------------------------------------------------------------------------

FanPanelDividers::Input WideUnit(int outlet)
{
    FanPanelDividers::Input in;
    in.outlet = outlet;
    in.diameter = 900;
    in.corner = 30.0;
    in.firstPanel = 1260.0;
    in.minPanel = 1500.0;
    in.maxPanel = 2400.0;
    in.supplyInnerWidth = 2500.0;
    in.supplyInnerHeight = 1800.0;
    in.partInnerWidth = 2500.0;
    in.partInnerHeight = 1800.0;
    in.endWallHeight = 1900.0;
    in.length = 1400.0;
    in.sectionStart = 600.0;
    return in;
}

struct DividerCase
{
    const char* name;
    FanPanelDividers::Input in;
    int wall;
    std::vector<OmegaProfileRecord> expected;
};

OmegaProfileRecord Omega(double x, double y, double length, bool horizontal, bool flush)
{
    OmegaProfileRecord r;
    r.POSXOMEGA = x;
    r.POSYOMEGA = y;
    r.LUNGHEZZA = length;
    r.ORIZZONTALE = horizontal;
    r.SOLODIVISIONE = flush;
    return r;
}

class FanDividerTest : public ::testing::TestWithParam<DividerCase> {};

TEST_P(FanDividerTest, FrameTheFirstPanelOfTheWall)
{
    const DividerCase& c = GetParam();
    PanelModuleFake module;
    FanPanelDividers::Add(module, c.in);
    size_t total = 0;
    for (const auto& wall : module.m_walls)
        total += wall.size();
    EXPECT_EQ(total, c.expected.size());
    EXPECT_EQ(module.m_walls[static_cast<size_t>(c.wall)], c.expected);
}

FanPanelDividers::Input With(FanPanelDividers::Input in, auto change)
{
    change(in);
    return in;
}

// x0 = (2500 - 1260 - 2 x 30) / 2 = 590; the second profile at 590 + 1260 + 30 = 1880.
INSTANTIATE_TEST_SUITE_P(Outlets, FanDividerTest, ::testing::Values(
    DividerCase{"MotorBesideTheFanOnTheEndWall", WideUnit(148), 2,
                {Omega(590.0, 0.0, 1800.0, false, false), Omega(1880.0, 0.0, 1800.0, false, false)}},
    // 1000 mm impeller: cross pieces at 650 and 1800 - 155 = 1645 (motor at 176: 155 and 1150).
    DividerCase{"LargeImpellerFramesItsOutlet", With(WideUnit(148), [](auto& in) { in.diameter = 1000; }), 2,
                {Omega(590.0, 0.0, 1800.0, false, false), Omega(1880.0, 0.0, 1800.0, false, false),
                 Omega(620.0, 650.0, 1260.0, true, true), Omega(620.0, 1645.0, 1260.0, true, true)}},
    DividerCase{"LowMotorLargeImpeller", With(WideUnit(176), [](auto& in) { in.diameter = 1000; }), 2,
                {Omega(590.0, 0.0, 1800.0, false, false), Omega(1880.0, 0.0, 1800.0, false, false),
                 Omega(620.0, 155.0, 1260.0, true, true), Omega(620.0, 1150.0, 1260.0, true, true)}},
    // Not at its module start: from s + c over L - c, and a cross profile at s.
    DividerCase{"OtherOutletOnTheRoof", WideUnit(-1), 4,
                {Omega(630.0, 590.0, 1370.0, true, false), Omega(630.0, 1880.0, 1370.0, true, false),
                 Omega(600.0, 0.0, 2500.0, false, false)}},
    DividerCase{"RoofAtTheModuleStart", With(WideUnit(-1), [](auto& in) { in.startsModule = true; }), 4,
                {Omega(600.0, 590.0, 1400.0, true, false), Omega(600.0, 1880.0, 1400.0, true, false)}},
    // 2300 and 1400 stay below 2400: none; at a deck end 1400 is below 1500 still.
    DividerCase{"NoPanelOverTheLimits", With(WideUnit(-1), [](auto& in) { in.supplyInnerWidth = 2300.0; in.levelEnd = true; }), 4, {}},
    // At a deck end the smaller size over 1500 is enough.
    DividerCase{"DeckEndOverTheLowerLimit",
                With(WideUnit(-1), [](auto& in) { in.supplyInnerWidth = 2300.0; in.length = 1600.0; in.levelEnd = true; in.startsModule = true; }), 4,
                {Omega(600.0, 590.0, 1600.0, true, false), Omega(600.0, 1880.0, 1600.0, true, false)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WidthCase
{
    const char* name;
    double partWidth;   // mm, Base of the fan's part
    size_t roofProfiles;
};

class FanDividerWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(FanDividerWidthTest, AHousedFanAsksForDividersFrom1800mm)
{
    PanelValues values;
    GeometryUnit unit{UnitLayout{}};
    unit.m_dBase = GetParam().partWidth;
    unit.m_dInnerWidth = 2500.0;
    unit.Append(std::make_unique<LoadedFan>(kHousedFan, &values));
    ChosenFans::GiveDirectFan(static_cast<CVentMandata&>(*unit.At(1)));   // a fan section divides its panels once its fan is chosen
    PanelModuleFake module;
    unit.At(1)->CalcPanelDivisions(module);
    EXPECT_EQ(module.m_walls[4].size(), GetParam().roofProfiles);
}

INSTANTIATE_TEST_SUITE_P(PartWidths, FanDividerWidthTest, ::testing::Values(
    WidthCase{"Narrower", 1790.0, 0u},
    WidthCase{"Exactly1800", 1800.0, 2u}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// --- the panel conditions of the fan's division rows ------------------------------------------------

namespace {

struct ConditionCase
{
    const char* name;
    int previousKind;
    double partWidth;   // mm, Base of the fan's part
    std::vector<std::pair<const char*, double>> expected;
};

class FanPanelConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(FanPanelConditionTest, FollowThePlugLengthNeighbourAndWidth)
{
    const ConditionCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.m_dBase = c.partWidth;
    unit.Append(std::make_unique<DivisionSection>(c.previousKind, 600.0));
    unit.Append(std::make_unique<LoadedFan>(kPlugFan));
    auto* fan = static_cast<CVentMandata*>(unit.At(2));
    QStringList messages;
    ASSERT_TRUE(fan->ChooseFan(PlugCandidate("RDP 400", 400), messages));
    for (const auto& [name, value] : c.expected)
        EXPECT_DOUBLE_EQ(*fan->GetFormulaVariable(QString::fromLatin1(name)), value) << name;
}

// RDP 400 mm fan, 1020 mm long, Lp 570, c 30, clearance 15, at its module's end: door panel
// c + Lp = 600 (not the whole section); L - (c + Lp) - c = 390 and L - Lp - c + 15 = 435.
INSTANTIATE_TEST_SUITE_P(Neighbours, FanPanelConditionTest, ::testing::Values(
    ConditionCase{"AfterACoilInANarrowPart", kCoil, 1200.0,
                  {{"CONDOMEGA1", 1.0}, {"CONDOMEGA2", 0.0}, {"CONDOMEGA3", 0.0}, {"CONDOMEGA4", 0.0},
                   {"CONDOMEGA6", 0.0}, {"CONDOMEGA7", 1.0}, {"CONDOMEGA8", 1.0}, {"CONDOMEGA9", 0.0},
                   {"TIPOFANLEN", 4.0}, {"LENPANNPEAF2", 570.0}}},
    // 1800 mm itself is not wide; 1801 is.
    ConditionCase{"ExactlyAt1800", kCoil, 1800.0, {{"CONDOMEGA3", 0.0}}},
    ConditionCase{"AfterAJunctionInAWidePart", kJunction, 1900.0,
                  {{"CONDOMEGA1", 0.0}, {"CONDOMEGA3", 0.0}, {"CONDOMEGA4", 1.0}, {"CONDOMEGA7", 1.0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanFormulaNames, TheMakerIsNumberedAsTheCatalogueFormulasRead)
{
    LoadedFan fan(kPlugFan);
    FanSectionSettings settings = fan.GetSettings();
    settings.maker = FanMaker::EbmPapst;
    fan.SetSettings(settings);
    EXPECT_DOUBLE_EQ(*fan.GetFormulaVariable(QStringLiteral("COSTRUTTORE")), 3.0);
    settings.maker = FanMaker::ZiehlAbegg;
    fan.SetSettings(settings);
    EXPECT_DOUBLE_EQ(*fan.GetFormulaVariable(QStringLiteral("costruttore")), 2.0);
    EXPECT_DOUBLE_EQ(*fan.GetFormulaVariable(QStringLiteral("TIPOFAN")), 4.0);
}

} // namespace

struct InletClearanceCase
{
    const char* name;
    int serie;
    std::vector<int> before;   // the kinds before the fan on its deck, in order
    double clearance;          // mm
};

class FanInletClearanceTest : public ::testing::TestWithParam<InletClearanceCase> {};

TEST_P(FanInletClearanceTest, KeepsTheProfileAndMoreBehindACoolingCoil)
{
    const InletClearanceCase& c = GetParam();
    UnitLayout layout;
    layout.serie = c.serie;
    GeometryUnit unit{layout};
    for (const int kind : c.before)
        unit.Append(std::make_unique<DivisionSection>(kind, 600.0));
    unit.Append(std::make_unique<LoadedFan>(kHousedFan));
    const auto* fan = static_cast<const CVentMandata*>(unit.At(unit.GetSectionCount()));
    EXPECT_DOUBLE_EQ(fan->GetInletClearance(), c.clearance);
    EXPECT_DOUBLE_EQ(fan->GetBaseFrameLength(730.0), 730.0);   // no base frame: the length given
}

INSTANTIATE_TEST_SUITE_P(Neighbours, FanInletClearanceTest, ::testing::Values(
    // hand calculation: the profile width (40, 50, 40, 60, else 0) and 30 mm, or 100 mm behind a
    // cooling coil
    InletClearanceCase{"Serie1StartingTheUnit", 1, {}, 70.0},
    InletClearanceCase{"Serie2", 2, {kPlenum}, 80.0},
    InletClearanceCase{"Serie3", 3, {kPlenum}, 70.0},
    InletClearanceCase{"Serie4", 4, {kPlenum}, 90.0},
    InletClearanceCase{"OtherSerie", 7, {kPlenum}, 30.0},
    InletClearanceCase{"BehindACoolingCoil", 1, {kCoolingCoil}, 140.0},
    InletClearanceCase{"BehindAnEvaporatingCoilSerie4", 4, {kEvaporatingCoil}, 160.0},
    InletClearanceCase{"BehindACoolingCoilOverAJunction", 2, {kCoolingCoil, kJunction}, 150.0},
    InletClearanceCase{"BehindAHeatingCoil", 1, {kHeatingCoil}, 70.0},
    InletClearanceCase{"ACoolingCoilTwoSectionsBack", 1, {kCoolingCoil, kPlenum}, 70.0}),
    [](const auto& info) { return std::string(info.param.name); });
