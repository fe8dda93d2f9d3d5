// Which sections give inspection access of their own: a panel filter, a bag or cell-and-bag filter up to machine
// size 14 and an electrostatic filter up to size 6, unless the section before it on its deck has
// a door and is longer than 20 mm (that door serves the filter); an inspection section always;
// a germicidal tunnel unless it stands alone between junctions (at a module split).
#include "DivisionSection.h"
#include "GeometryUnit.h"

#include "offer/COffer.h"
#include "sections/SectionFactory.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

struct AccessCase
{
    const char* name;
    int kind;
    int machine;             // IDMacchina of the unit
    double doorBefore;       // mm: length of a section with a door before it; 0 none
    bool expected;
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

class FilterAccessTest : public ::testing::TestWithParam<AccessCase>
{
};

} // namespace

TEST_P(FilterAccessTest, OwnDoorByMachineSizeAndTheDoorBeforeIt)
{
    const AccessCase& c = GetParam();
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = c.machine; });
    if (c.doorBefore > 0.0)
        unit.AppendLoadedSection(std::make_unique<DivisionSection>(kPlenum, c.doorBefore, true));
    const CBaseSect* filter = unit.AppendLoadedSection(CreateSection(c.kind, &unit));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->HasInspectionAccess(1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterAccessTest,
    ::testing::Values(AccessCase{"BagFilterFirst", kBagFilter, 14, 0.0, true},
                      AccessCase{"BagFilterOfALargeMachine", kBagFilter, 15, 0.0, false},
                      AccessCase{"BagFilterServedByTheDoorBefore", kBagFilter, 10, 600.0, false},
                      AccessCase{"BagFilterAfterA20mmDoor", kBagFilter, 10, 20.0, true},
                      AccessCase{"CellAndBagFilterServedByTheDoorBefore", kCellBagFilter, 10, 600.0, false},
                      AccessCase{"ElectrostaticFilterSize6", kElectrostaticFilter, 6, 0.0, true},
                      AccessCase{"ElectrostaticFilterSize7", kElectrostaticFilter, 7, 0.0, false},
                      AccessCase{"AbsoluteFilterNever", kAbsoluteFilter, 5, 0.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InspectionAccessTest, AnInspectionSectionAlwaysGivesAccess)
{
    const std::unique_ptr<CBaseSect> inspection = CreateSection(kInspection, nullptr);
    EXPECT_TRUE(inspection->HasInspectionAccess(0));
    EXPECT_TRUE(inspection->HasInspectionAccess(1));
}

TEST(InspectionAccessTest, ATunnelAloneBetweenJunctionsHasNoDoor)
{
    // Mixing box, junction, tunnel, junction, coil: the tunnel is a module of its own.
    GeometryUnit alone(UnitLayout{{{kMixingBox1, false, 600}, {kJunction, false, 100}, {kUvTunnel, false, 500},
                                   {kJunction, false, 100}, {kCoolingCoil, false, 400}}});
    EXPECT_FALSE(alone.At(3)->HasInspectionAccess(1));
    GeometryUnit between(UnitLayout{{{kMixingBox1, false, 600}, {kUvTunnel, false, 500}, {kCoolingCoil, false, 400}}});
    EXPECT_TRUE(between.At(2)->HasInspectionAccess(1));
}

namespace {

struct PanelFilterAccessCase
{
    const char* name;
    double doorBefore;   // mm: length of a serving section before the filter; 0 none
    bool expected;
};

void PrintTo(const PanelFilterAccessCase& c, std::ostream* os) { *os << c.name; }

// A plenum with a door that also reaches the section after it.
class ServingSection : public DivisionSection
{
public:
    explicit ServingSection(double length) : DivisionSection(kPlenum, length, true) {}
    bool GivesAccess(int) const override { return true; }
};

class PanelFilterAccessTest : public ::testing::TestWithParam<PanelFilterAccessCase>
{
};

} // namespace

// A panel filter serviced from the section in front has no door of its own when that section
// has one and is longer than 20 mm; machine size sets no limit.
TEST_P(PanelFilterAccessTest, OwnDoorUnlessTheDoorInFrontServesIt)
{
    const PanelFilterAccessCase& c = GetParam();
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 20; });
    if (c.doorBefore > 0.0)
        unit.AppendLoadedSection(std::make_unique<ServingSection>(c.doorBefore));
    CBaseSect* filter = unit.AppendLoadedSection(CreateSection(kCellFilter, &unit));
    ASSERT_NE(filter, nullptr);
    filter->UpdateInspectionNeed();
    EXPECT_EQ(filter->HasInspectionAccess(1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelFilterAccessTest,
                         ::testing::Values(PanelFilterAccessCase{"FirstOfTheUnit", 0.0, true},
                                           PanelFilterAccessCase{"ServedByTheDoorBefore", 600.0, false},
                                           PanelFilterAccessCase{"AfterA20mmDoor", 20.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });
