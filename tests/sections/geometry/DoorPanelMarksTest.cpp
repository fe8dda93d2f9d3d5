// The base marks of a section's panels: its door panel on the door side (and the other side of
// a double door), found by the clear opening (panel + 2 x 1.5 mm edge gaps) of the section's
// panel length by the inner height, and the panels a high-pressure atomiser spans.
// Serie 1, inner height 1000 mm; the door side is interface wall 3 by default, the other side 1.
#include "DivisionSection.h"
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDoorSide = 3;
constexpr int kOtherSide = 1;
constexpr int kGenericKind = 40;

class DoorSection : public DivisionSection
{
public:
    DoorSection(bool door, bool ownLength, bool doubleDoor)
        : DivisionSection(kGenericKind, 500.0, door), m_bDouble(doubleDoor)
    {
        m_dPanelLength = 500.0;
        m_bPanelFlag = ownLength;
    }
    bool HasDoubleDoor(bool) const override { return m_bDouble; }

private:
    bool m_bDouble;
};

struct DoorCase
{
    const char* name;
    bool door;
    bool ownLength;
    bool doubleDoor;
    std::vector<PanelModuleFake::Panel> doorSide;
    std::vector<int> doorSideMarks;
    std::vector<int> otherSideMarks;   // the other side holds one 497 x 997 panel
};

class DoorPanelMarksTest : public ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorPanelMarksTest, TheFirstFreePanelOfTheDoorsOpeningIsMarked)
{
    const DoorCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DoorSection>(c.door, c.ownLength, c.doubleDoor));
    PanelModuleFake module;
    module.m_panels[kDoorSide] = c.doorSide;
    module.m_panels[kOtherSide] = {{497.0, 997.0}};
    unit.At(1)->MarkModulePanels(module);
    for (size_t i = 0; i < c.doorSideMarks.size(); ++i)
        EXPECT_EQ(module.Panels(kDoorSide)[i].mark, c.doorSideMarks[i]) << "door side panel " << i;
    EXPECT_EQ(module.Panels(kOtherSide)[0].mark, c.otherSideMarks[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoorPanelMarksTest,
    ::testing::Values(
        // 497 + 3 = 500 along, 997 + 3 = 1000 across: the door panel; the 597 one is not
        DoorCase{"DoorPanel", true, false, false, {{597.0, 997.0}, {497.0, 997.0}, {497.0, 997.0}}, {0, 1, 0}, {0}},
        DoorCase{"EitherWayRound", true, false, false, {{997.0, 497.0}}, {1}, {0}},
        DoorCase{"AMarkedPanelIsPassedOver", true, false, false, {{497.0, 997.0, 4}, {497.0, 997.0}}, {4, 1}, {0}},
        DoorCase{"OwnPanelLength", true, true, false, {{497.0, 997.0}}, {2}, {0}},
        DoorCase{"DoubleDoor", true, false, true, {{497.0, 997.0}}, {1}, {1}},
        DoorCase{"NoInspectionAccess", false, false, true, {{497.0, 997.0}}, {0}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

class Atomiser : public CUmidifVapore
{
public:
    Atomiser() : CUmidifVapore(nullptr)
    {
        m_bCatalogLoaded = true;
        m_mapAccessories[kTypeAccessory].IDValAccessorio = kHighPressure;
    }
    bool IsValid() const override { return true; }
    double GetLength() const override { return 900.0; }
};

TEST(AtomiserPanelMarks, PanelsWithinTheAtomisersSpanAreMarked)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kGenericKind, 400.0));
    unit.Append(std::make_unique<Atomiser>());
    unit.Append(std::make_unique<DivisionSection>(kGenericKind, 400.0));
    PanelModuleFake module;
    module.m_dStart = 400.0;   // the atomiser spans 400 to 1300 mm of its module
    // openings: 0-400, 400-850, 850-1300, 1300-1700; on the roof 380-1300 starts too early
    module.m_panels[kDoorSide] = {{397.0, 997.0, 0, 0.0}, {447.0, 997.0, 0, 400.0}, {447.0, 997.0, 0, 850.0},
                                  {397.0, 997.0, 0, 1300.0}};
    module.m_panels[4] = {{917.0, 1157.0, 0, 380.0}};
    module.m_panels[0] = {{497.0, 997.0, 0, 400.0}};   // an end wall: across the unit
    unit.At(2)->MarkModulePanels(module);
    const int atomiserMark = CBaseSect::kAtomiserPanelMark;
    EXPECT_EQ(module.Panels(kDoorSide)[0].mark, 0);
    EXPECT_EQ(module.Panels(kDoorSide)[1].mark, atomiserMark);
    EXPECT_EQ(module.Panels(kDoorSide)[2].mark, atomiserMark);
    EXPECT_EQ(module.Panels(kDoorSide)[3].mark, 0);
    EXPECT_EQ(module.Panels(4)[0].mark, 0);
    EXPECT_EQ(module.Panels(0)[0].mark, 0);
}

} // namespace
