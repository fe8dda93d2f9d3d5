// The doors of the mixing boxes and the plenum on the demo archive: a box opens onto the
// section after it by where its dampers stand, a plenum serves the section after it. Each case
// is a short unit of four sections with the box or the plenum in second place.
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxDoors.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr int kUnset = -1;

class DoorUnit
{
public:
    bool Open()
    {
        return m_archive.IsReady() && m_appSessions.IsOpen() &&
               DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000);
    }
    // The sections of `kinds`, in this order; the one at 0-based `index` is returned.
    CBaseSect* Build(std::initializer_list<int> kinds, int index = 1)
    {
        for (int kind : kinds)
            m_unit.AddSection(kind, -1);
        return m_unit.GetSectionAt(index);
    }

private:
    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

struct BoxCase
{
    const char* name;
    int kind;
    int location;        // accessory 26 (kinds 6, 7) or 41 (kind 8)
    int partLocation;    // accessory 41 of the return part (kind 7) or the exhaust part (kind 8)
    int next;            // kind of the section after the box
    bool flag;
    bool door;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MixingBoxDoorTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MixingBoxDoorTest, OpensOntoTheNextSectionByItsDampers)
{
    const BoxCase& c = GetParam();
    DoorUnit unit;
    ASSERT_TRUE(unit.Open());
    auto* box = dynamic_cast<CCamereMiscela*>(unit.Build({kCoolingCoil, c.kind, c.next, kCoolingCoil}));
    ASSERT_NE(box, nullptr);
    const bool threeDampers = c.kind == kMixingBox3;
    ASSERT_EQ(box->SetAccessoryValue(threeDampers ? MixingBoxDoors::kPartLocationAccessory
                                                  : MixingBoxDoors::kLocationAccessory, c.location), 0);
    CCamereMiscela* part = threeDampers ? box->GetExhaustDamper() : box->GetReturnDamper();
    if (part && c.partLocation != kUnset) {
        ASSERT_EQ(part->SetAccessoryValue(MixingBoxDoors::kPartLocationAccessory, c.partLocation), 0);
    }
    EXPECT_EQ(box->HasInspectionAccess(c.flag ? 1 : 0), c.door);
    if (part) {
        EXPECT_FALSE(part->HasInspectionAccess(1)) << "an inner part has no door";
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, MixingBoxDoorTest, ::testing::Values(
    BoxCase{"OneDamperInTheSideWall", kMixingBox1, 62, kUnset, kCoolingCoil, true, false},
    BoxCase{"OneDamperInTheOtherSideWallInsideTheModule", kMixingBox1, 473, kUnset, kFan, true, true},
    BoxCase{"OneDamperOnTopBeforeACoil", kMixingBox1, 61, kUnset, kCoolingCoil, true, true},
    BoxCase{"OneDamperOnTopBeforeAFan", kMixingBox1, 61, kUnset, kFan, true, false},
    BoxCase{"OneDamperInFront", kMixingBox1, 63, kUnset, kCoolingCoil, true, false},
    BoxCase{"TwoDampersOnTopBeforeACoil", kMixingBox2, 61, 93, kCoolingCoil, true, true},
    BoxCase{"TwoDampersWithTheReturnInTheSideWall", kMixingBox2, 61, 94, kCoolingCoil, true, false},
    BoxCase{"TwoDampersInTheSideWall", kMixingBox2, 62, 93, kCoolingCoil, true, false},
    BoxCase{"ThreeDampersOpenWithTheFlag", kMixingBox3, 93, 93, kCoolingCoil, true, true},
    BoxCase{"ThreeDampersClosedWithoutTheFlag", kMixingBox3, 93, 93, kCoolingCoil, false, false},
    BoxCase{"ThreeDampersWithTheExhaustInTheSideWall", kMixingBox3, 93, 94, kCoolingCoil, true, false},
    BoxCase{"ThreeDampersInTheSideWallFacingTheExhaust", kMixingBox3, 94, 474, kFan, false, true},
    BoxCase{"ThreeDampersInTheSideWallBesideATopExhaust", kMixingBox3, 94, 93, kCoolingCoil, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlenumCase
{
    const char* name;
    int after;
    bool door;
};

void PrintTo(const PlenumCase& c, std::ostream* os) { *os << c.name; }

class PlenumDoorTest : public ::testing::TestWithParam<PlenumCase> {};

TEST_P(PlenumDoorTest, ServesTheSectionAfterIt)
{
    DoorUnit unit;
    ASSERT_TRUE(unit.Open());
    const CBaseSect* plenum = unit.Build({kCoolingCoil, kPlenum, GetParam().after, kCoolingCoil});
    ASSERT_GT(const_cast<CBaseSect*>(plenum)->GetLength(), 0.0);
    EXPECT_EQ(plenum->HasInspectionAccess(1), GetParam().door);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, PlenumDoorTest, ::testing::Values(
    PlenumCase{"BeforeACoil", kCoolingCoil, true},
    PlenumCase{"BeforeAFan", kFan, false},
    PlenumCase{"BeforeAOneDamperBox", kMixingBox1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlenumDoorTest, NoDoorAtTheEndOfItsLevel)
{
    DoorUnit unit;
    ASSERT_TRUE(unit.Open());
    const CBaseSect* plenum = unit.Build({kCoolingCoil, kCoolingCoil, kPlenum}, 2);
    ASSERT_NE(plenum, nullptr);
    EXPECT_FALSE(plenum->HasInspectionAccess(1));
}

} // namespace

namespace {

struct DividerCase
{
    const char* name;
    int location;   // accessory 26 of a one-damper box
    int start;      // HasPanelDivision(1)
    int end;        // HasPanelDivision(2)
};

void PrintTo(const DividerCase& c, std::ostream* os) { *os << c.name; }

class MixingBoxDividerTest : public ::testing::TestWithParam<DividerCase> {};

} // namespace

TEST_P(MixingBoxDividerTest, ABoxInsideItsModuleBringsItsDividersByItsDamper)
{
    DoorUnit unit;
    ASSERT_TRUE(unit.Open());
    auto* box = dynamic_cast<CCamereMiscela*>(unit.Build({kCoolingCoil, kMixingBox1, kCoolingCoil, kCoolingCoil}));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->SetAccessoryValue(MixingBoxDoors::kLocationAccessory, GetParam().location), 0);
    EXPECT_EQ(box->HasPanelDivision(1), GetParam().start);
    EXPECT_EQ(box->HasPanelDivision(2), GetParam().end);
    EXPECT_EQ(box->HasPanelDivision(3), 0);
}

// The demo size 10 is narrower than 1800 mm: a side-wall box brings a divider, not a ring.
INSTANTIATE_TEST_SUITE_P(Locations, MixingBoxDividerTest, ::testing::Values(
    DividerCase{"SideWallBeforeACoilWithoutDoor", 62, 1, 1},
    DividerCase{"OtherSideWall", 473, 1, 1},
    DividerCase{"TopWallOpensOntoTheCoil", 61, 0, 1},
    DividerCase{"Front", 63, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
