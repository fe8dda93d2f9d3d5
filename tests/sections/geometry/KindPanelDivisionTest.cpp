// The kinds' own panel divisions and panel marks: the tunnel's door panels, the inspection
// section in the special module of a split, the fan's ring and end marks, the plenum where the unit splits, the steam
// humidifier's distributor panel, the panel filter on top of a plate unit and the multizone's two decks.
// Serie 1 throughout (series clearance 15 mm, corner 30 mm).
#include "DivisionSection.h"
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "data/CCatalogue.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CFiltriACella.h"
#include "sections/misc/CIspezione.h"
#include "sections/misc/CMultizonaSect.h"
#include "sections/misc/CPlenum.h"
#include "sections/misc/PlenumLengthRule.h"
#include "sections/misc/CTunnelSect.h"

#include "support/ChosenFans.h"

#include <gtest/gtest.h>

namespace {

// A section of kind T whose catalogue data count as loaded.
template <class T>
class Loaded : public T
{
public:
    Loaded() : T(nullptr) { this->m_bCatalogLoaded = true; }
};

TEST(TunnelPanels, DoorSidePanelsOfTheDoorLengthTakeTheirOwnMark)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<Loaded<CTunnelSect>>());
    PanelModuleFake module;
    module.m_panels[3] = {{297.0, 997.0}, {302.0, 997.0}, {297.0, 997.0}};
    module.m_panels[1] = {{297.0, 997.0}};
    unit.At(1)->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[3][0].mark, 2);
    EXPECT_EQ(module.m_panels[3][1].mark, 0);
    EXPECT_EQ(module.m_panels[3][2].mark, 2);
    EXPECT_EQ(module.m_panels[1][0].mark, 0);   // the other side has no door

    unit.GetDamperSettings().firstSideOption = 1;
    unit.At(1)->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[1][0].mark, 2);
}

TEST(TunnelPanels, NotValidTunnelMarksNothing)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<CTunnelSect>(nullptr));
    PanelModuleFake module;
    module.m_panels[3] = {{300.0, 1000.0}};
    unit.At(1)->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[3][0].mark, 0);
}

TEST(InspectionPanels, SplitModuleIsOnlyMarkedIncomplete)
{
    PanelDivisionRow row;
    row.IDSEZIONE = 26;
    row.FACCIA = -1;
    row.POSIZIONE = QStringLiteral("200");
    CCatalogue::Instance().InfoDivisioni().Assign({row});
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<Loaded<CIspezione>>());
    unit.At(1)->SetLength(600.0);
    PanelModuleFake split;
    split.m_nVariant = 2;
    unit.At(1)->CalcPanelDivisions(split);
    EXPECT_FALSE(split.m_bComplete);
    EXPECT_TRUE(split.All().empty());
    PanelModuleFake ordinary;
    unit.At(1)->CalcPanelDivisions(ordinary);
    ASSERT_EQ(ordinary.All().size(), 1u);
    EXPECT_DOUBLE_EQ(ordinary.All()[0].omega.POSXOMEGA, 200.0);
    CCatalogue::Instance().InfoDivisioni().Assign({});
}

// A steam humidifier of a fixed length whose selection counts as made.
class SizedSteamHumidifier : public CUmidifVapore
{
public:
    explicit SizedSteamHumidifier(double length) : CUmidifVapore(nullptr), m_dFixed(length) { m_bCatalogLoaded = true; }
    bool IsValid() const override { return true; }
    double GetLength() const override { return m_dFixed; }

private:
    double m_dFixed;
};

struct SteamCase
{
    const char* name;
    double length;            // mm, of the humidifier
    int nextKind;             // 0: the humidifier is the last section
    double partBase;          // mm
    std::vector<double> profiles;
    double panelLength;       // GetPanelLength after the division, mm
};

class SteamHumidifierPanelTest : public ::testing::TestWithParam<SteamCase> {};

// Hand calculation (c = 30, k = 15, distributor panel 420):
// - followed by a section, 900 long: run 900 - 30 = 870; first 870 - 30 - 420 = 420; second 870;
//   panel 450 - 30 = 420.
// - last of its module, 1400 long: run 1400 - 305 = 1095; first 645; second 1095 (run below L).
// - followed by a coil in a part 2000 wide: run 870 + 30 + 2 x 15 = 930; first 480; second 930.
// - followed by a junction (module end): run 900; first 450; no second (run not below L).
TEST_P(SteamHumidifierPanelTest, DistributorPanelProfilesOnTheDoorSide)
{
    const SteamCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.m_dBase = c.partBase;
    auto humidifier = std::make_unique<SizedSteamHumidifier>(c.length);
    CBaseSect* section = humidifier.get();
    unit.Append(std::move(humidifier));
    if (c.nextKind != 0)
        unit.Append(std::make_unique<DivisionSection>(c.nextKind, 600.0));
    if (c.nextKind == 25)
        unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    PanelModuleFake module;
    section->CalcPanelDivisions(module);
    const auto all = module.All();
    ASSERT_EQ(all.size(), c.profiles.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].wall, 3);
        EXPECT_DOUBLE_EQ(all[i].omega.POSXOMEGA, c.profiles[i]);
        EXPECT_DOUBLE_EQ(all[i].omega.LUNGHEZZA, 1000.0);
    }
    EXPECT_DOUBLE_EQ(section->GetPanelLength(), c.panelLength);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, SteamHumidifierPanelTest,
                         ::testing::Values(SteamCase{"BeforeASection", 900.0, 40, 1200.0, {420.0, 870.0}, 420.0},
                                           SteamCase{"LongAtTheModuleEnd", 1400.0, 0, 1200.0, {645.0, 1095.0}, 420.0},
                                           SteamCase{"BeforeACoilInAWidePart", 900.0, 3, 2000.0, {480.0, 930.0}, 420.0},
                                           SteamCase{"BeforeAJunction", 900.0, 25, 1200.0, {450.0}, 420.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SteamHumidifierPanels, BringsTheDividerAtItsEndInsideAModule)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<SizedSteamHumidifier>(900.0));
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    EXPECT_EQ(unit.At(1)->HasPanelDivision(2), 1);
    EXPECT_EQ(unit.At(2)->HasPanelDivision(2), 0);   // the last section has no neighbour
}

// A user plenum of 800 mm, loaded, with accessory 232 at `splitValue`.
class SplitPlenum : public CPlenum
{
public:
    explicit SplitPlenum(int splitValue) : CPlenum(nullptr, 16)
    {
        m_bCatalogLoaded = true;
        CAccessorioInfo entry;
        entry.IDValAccessorio = splitValue;
        m_mapAccessories.insert(232, entry);
        // its length choice, as a catalogue giving 800 mm for it would hold it
        CAccessorioInfo length;
        length.IDValAccessorio = PlenumLengthRule::kLength610;
        m_mapAccessories.insert(PlenumLengthRule::kLengthAccessory, length);
        CValAccessorioInfo value;
        value.VAL1 = 800.0;
        m_mapAccessoryValues.insert(PlenumLengthRule::kLength610, value);
    }
};

struct PlenumCase
{
    const char* name;
    int splitValue;
    int variant;
    bool marked;              // the module's split mark afterwards
    int wall;                 // of the closing profile; -1 none
    double x;
    double moduleLength;      // afterwards
};

class PlenumPanelTest : public ::testing::TestWithParam<PlenumCase> {};

// The module starts 500 mm long; inner width 1160; Serie 1 panel clearance 15: the split's
// module takes the plenum's 800 mm, its bottom profile at 800 - 2 x 15 = 770.
TEST_P(PlenumPanelTest, SplitPlenumClosesItsModule)
{
    const PlenumCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<SplitPlenum>(c.splitValue));
    PanelModuleFake module;
    module.m_nVariant = c.variant;
    module.m_bComplete = false;
    module.m_dModuleLength = 500.0;
    unit.At(1)->CalcPanelDivisions(module);
    EXPECT_EQ(module.m_bComplete, c.marked);
    EXPECT_DOUBLE_EQ(module.m_dModuleLength, c.moduleLength);
    std::vector<PanelModuleFake::Placed> closing;
    for (const auto& placed : module.All()) {
        if (placed.wall >= 4)
            closing.push_back(placed);
    }
    if (c.wall < 0) {
        EXPECT_TRUE(closing.empty());
        return;
    }
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0].wall, c.wall);
    EXPECT_DOUBLE_EQ(closing[0].omega.POSXOMEGA, c.x);
    EXPECT_DOUBLE_EQ(closing[0].omega.LUNGHEZZA, 1160.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlenumPanelTest,
                         ::testing::Values(PlenumCase{"OrdinaryModuleAtTheSplit", 616, 0, true, 4, 500.0, 500.0},
                                           PlenumCase{"SplitModuleTakesThePlenum", 616, 1, true, 5, 770.0, 800.0},
                                           PlenumCase{"NoSplitHere", 617, 0, false, -1, 0.0, 500.0},
                                           PlenumCase{"SplitModuleWithoutTheSplit", 617, 1, false, -1, 0.0, 500.0},
                                           PlenumCase{"LaterSplitModule", 616, 2, false, -1, 0.0, 500.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlenumPanels, MarksTheFirstUnmarkedPanelOfItsSize)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<SplitPlenum>(616));
    PanelModuleFake module;
    module.m_panels[4] = {{1157.0, 802.0}, {797.0, 1157.0, 3}, {1157.0, 797.0}, {797.0, 1157.0}};
    unit.At(1)->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[4][0].mark, 0);
    EXPECT_EQ(module.m_panels[4][1].mark, 3);   // already marked: passed over
    EXPECT_EQ(module.m_panels[4][2].mark, 1);
    EXPECT_EQ(module.m_panels[4][3].mark, 0);   // only the first
}

// A fan section, loaded, with its fan type (accessory 51).
class TypedFan : public CVentMandata
{
public:
    explicit TypedFan(int fanType) : CVentMandata(nullptr)
    {
        m_bCatalogLoaded = true;
        m_dLength = 1000.0;
        CAccessorioInfo entry;
        entry.IDValAccessorio = fanType;
        m_mapAccessories.insert(kFanTypeAccessory, entry);
        ChosenFans::GiveDirectFan(*this);   // a fan section divides its panels once its fan is chosen
    }
};

constexpr int kPlugFan = 650;
constexpr int kHousedFan = 651;

// A, fan, C: 600, 1000 and 600 mm; the fan starts 600 mm into the module.
void FanBetweenTwo(GeometryUnit& unit, int fanType)
{
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    unit.Append(std::make_unique<TypedFan>(fanType));
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
}

TEST(FanPanels, HousedFanRingsItsOutletEnd)
{
    GeometryUnit unit{UnitLayout{}};
    FanBetweenTwo(unit, kHousedFan);
    PanelModuleFake module;
    module.m_dStart = 600.0;
    unit.At(2)->CalcPanelDivisions(module);
    const auto all = module.All();
    ASSERT_EQ(all.size(), 4u);   // both side walls, the top and the bottom
    // C follows the fan in its module: the ring in the fan's last corner, s + L - c = 600 +
    // 1000 - 30, so that C keeps its whole length
    for (const auto& placed : all)
        EXPECT_DOUBLE_EQ(placed.omega.POSXOMEGA, 1570.0);
}

TEST(FanPanels, PlugFanTakesNoRingAndMarksItsDeckEnd)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    unit.Append(std::make_unique<TypedFan>(kPlugFan));
    PanelModuleFake module;
    module.m_dStart = 600.0;
    unit.At(2)->CalcPanelDivisions(module);
    EXPECT_TRUE(module.All().empty());
    EXPECT_TRUE(module.m_abEndMarks[1]);
    EXPECT_FALSE(module.m_abEndMarks[0]);
}

// A housed fan of a given impeller diameter and outlet (accessory 52; 0 none), 1000 mm long.
class LargeFan : public TypedFan
{
public:
    LargeFan(double diameter, int outlet) : TypedFan(kHousedFan), m_dDiameter(diameter)
    {
        if (outlet != 0) {
            CAccessorioInfo entry;
            entry.IDValAccessorio = outlet;
            m_mapAccessories.insert(52, entry);
        }
    }
    double GetFanNominalSize() const override { return m_dDiameter; }

private:
    double m_dDiameter;
};

struct AssemblyCase
{
    const char* name;
    double diameter;
    int outlet;
    int wall;
    std::vector<PanelModuleFake::Panel> panels;
    int marked;   // index of the marked panel; -1 none
};

class FanAssemblyPanelTest : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(FanAssemblyPanelTest, ALargeFanMarksThePanelItsAssemblyReplaces)
{
    const AssemblyCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    unit.Append(std::make_unique<LargeFan>(c.diameter, c.outlet));
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    PanelModuleFake module;
    module.m_panels[static_cast<size_t>(c.wall)] = c.panels;
    unit.At(2)->MarkModulePanels(module);
    for (size_t i = 0; i < c.panels.size(); ++i)
        EXPECT_EQ(module.m_panels[static_cast<size_t>(c.wall)][i].mark,
                  static_cast<int>(i) == c.marked ? IPanelWallRecord::kOpeningMark : 0) << i;
}

// The supply part's inner height 1000 less 805 leaves 195 mm. The fan, 1000 mm long, stands
// before the unit's last section and so ends its module: its length takes the 15 mm clearance.
INSTANTIATE_TEST_SUITE_P(Outlets, FanAssemblyPanelTest, ::testing::Values(
    AssemblyCase{"FrontOutletOnTheEndWall", 1000.0, 0, 2, {{597.0, 192.0}, {1307.0, 192.0}, {192.0, 1307.0}}, 1},
    AssemblyCase{"BottomOutletByTheFansLength", 1000.0, 150, 5, {{997.0, 1307.0}, {1012.0, 1307.0}}, 1},
    AssemblyCase{"TopOutletEitherOrder", 1120.0, 619, 4, {{192.0, 1307.0}, {1012.0, 1307.0}}, 0},
    AssemblyCase{"SmallerImpellerMarksNothing", 900.0, 0, 2, {{1307.0, 192.0}}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanPanels, FirstSectionOfALongerUnitMarksTheModuleStart)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<TypedFan>(kHousedFan));
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    unit.Append(std::make_unique<DivisionSection>(40, 600.0));
    PanelModuleFake module;
    unit.At(1)->CalcPanelDivisions(module);
    EXPECT_TRUE(module.m_abEndMarks[0]);
    PanelModuleFake split;
    split.m_nVariant = 1;
    unit.At(1)->CalcPanelDivisions(split);
    EXPECT_FALSE(split.m_bComplete);
    EXPECT_FALSE(split.m_abEndMarks[0]);
}

} // namespace

// An inspection section whose door (accessory 289) is 470 mm long.
class DoorInspection : public CIspezione
{
public:
    static constexpr int kDoorValue = 780;
    DoorInspection() : CIspezione(nullptr)
    {
        m_bCatalogLoaded = true;
        CAccessorioInfo door;
        door.IDValAccessorio = kDoorValue;
        m_mapAccessories.insert(kDoorLengthAccessory, door);
        CValAccessorioInfo value;
        value.IDValAccessorio = kDoorValue;
        value.IDAccessorio = kDoorLengthAccessory;
        value.VAL1 = 470.0;
        m_mapAccessoryValues.insert(kDoorValue, value);
    }
    bool IsValid() const override { return true; }
    double DivisionOffset() const { return m_dPanelLength; }
};

TEST(InspectionPanels, DoorSidePanelsOfItsDoorLengthTakeTheirOwnMark)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DoorInspection>());
    auto& inspection = static_cast<DoorInspection&>(*unit.At(1));
    EXPECT_TRUE(inspection.CheckSection(true));
    EXPECT_DOUBLE_EQ(inspection.DivisionOffset(), 470.0);   // the door length is its division offset
    PanelModuleFake module;
    module.m_panels[3] = {{467.0, 997.0}, {472.0, 997.0}};
    inspection.MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[3][0].mark, CIspezione::kOwnDoorPanelMark);
    EXPECT_EQ(module.m_panels[3][1].mark, 0);
}

namespace {

// A panel filter whose cell layout counts as made, of the length it is given.
class LaidOutCellFilter : public CFiltriACella
{
public:
    LaidOutCellFilter() : CFiltriACella(nullptr) { m_bCatalogLoaded = true; }
    bool IsValid() const override { return true; }
    double GetLength() const override { return m_dLength; }
};

struct CellFilterCase
{
    const char* name;
    double length;        // mm
    bool onTop;
    int variant;
    double moduleLength;  // mm expected; the fake starts at 2000
};

void PrintTo(const CellFilterCase& c, std::ostream* os) { *os << c.name; }

class CellFilterPanelTest : public ::testing::TestWithParam<CellFilterCase>
{
};

} // namespace

// Plate recovery below, the filter alone on top: the supply part is 900 mm high (Altezza), so
// a filter longer than the 15 mm clearance of Serie 1 makes its ordinary module 900 mm long.
TEST_P(CellFilterPanelTest, UpperDeckFilterOfAPlateUnitTakesTheSupplyHeight)
{
    const CellFilterCase& c = GetParam();
    UnitLayout layout;
    layout.sections = {{kPlateRecovery, false, 1000.0}};
    layout.levelSplit = 0;
    GeometryUnit unit{layout};
    unit.Append(std::make_unique<LaidOutCellFilter>());
    CBaseSect* filter = unit.At(2);
    filter->SetOnTop(c.onTop);
    filter->SetLength(c.length);
    PanelModuleFake module;
    module.m_nVariant = c.variant;
    module.m_dModuleLength = 2000.0;
    filter->CalcPanelDivisions(module);
    EXPECT_DOUBLE_EQ(module.m_dModuleLength, c.moduleLength);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellFilterPanelTest,
                         ::testing::Values(CellFilterCase{"LongOnTop", 500.0, true, 0, 900.0},
                                           CellFilterCase{"NoLongerThanTheClearance", 10.0, true, 0, 2000.0},
                                           CellFilterCase{"OnTheLowerDeck", 500.0, false, 0, 2000.0},
                                           CellFilterCase{"BeforeASplit", 500.0, true, -1, 2000.0}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A multizone section whose coils count as rated.
class RatedMultizone : public CMultizonaSect
{
public:
    RatedMultizone() : CMultizonaSect(nullptr) { m_bCatalogLoaded = true; }
    bool IsValid() const override { return true; }
};

} // namespace

// Supply part 900 mm high, panel code 1 (70 mm frame): the cold deck's module ends at
// 900 + 70 = 970 mm, the whole section is 900 + 305 + 2 x 70 = 1345 mm high, so the hot deck's
// module takes 1345 - 970 = 375 mm.
TEST(MultizonePanels, TheTwoDecksSplitAtTheSupplyHeightAndOneFrame)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<RatedMultizone>());
    auto* zone = static_cast<CMultizonaSect*>(unit.At(1));
    EXPECT_DOUBLE_EQ(zone->GetDimensionByUnitKind(), 1345.0);

    PanelModuleFake cold;
    cold.m_abEndMarks = {true, true};
    cold.m_bComplete = false;
    zone->CalcPanelDivisions(cold);
    EXPECT_DOUBLE_EQ(cold.m_dModuleLength, 970.0);
    EXPECT_TRUE(cold.m_bComplete);
    EXPECT_FALSE(cold.m_abEndMarks[1]);

    PanelModuleFake hot;
    hot.m_nVariant = 1;
    zone->CalcPanelDivisions(hot);
    EXPECT_DOUBLE_EQ(hot.m_dModuleLength, 375.0);
    EXPECT_TRUE(hot.m_bComplete);

    PanelModuleFake later;
    later.m_nVariant = 2;
    later.m_dModuleLength = 500.0;
    zone->CalcPanelDivisions(later);
    EXPECT_FALSE(later.m_bComplete);
    EXPECT_DOUBLE_EQ(later.m_dModuleLength, 500.0);
}
