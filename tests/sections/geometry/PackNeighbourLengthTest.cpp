// The length of an evaporative-pack section that ends its module, after the section before it
// on its deck: behind a section without access the pack gives up a corner and a clearance, behind
// an inspection-like section (a door, another pack, a steam humidifier) it takes a clearance.
// Series 1: corner 30, clearance 15, so the two differ by 30 + 2 × 15 = 60 mm.
#include "DivisionSection.h"
#include "GeometryUnit.h"

#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/PackLengthRule.h"

#include <gtest/gtest.h>

namespace {

// A pack whose catalogue data count as loaded, of a nominal 600 mm.
class LoadedPack : public CUmidifPacco
{
public:
    LoadedPack() : CUmidifPacco(nullptr)
    {
        m_bCatalogLoaded = true;
        m_dLength = 600.0;
    }
};

// A steam humidifier whose catalogue data count as loaded, of 600 mm.
class LoadedSteam : public CUmidifVapore
{
public:
    LoadedSteam() : CUmidifVapore(nullptr)
    {
        m_bCatalogLoaded = true;
        m_dLength = 600.0;
    }
};

double PackLengthAfter(std::unique_ptr<CBaseSect> before)
{
    GeometryUnit unit(UnitLayout{});
    unit.Append(std::move(before));
    unit.Append(std::make_unique<DivisionSection>(kPackHumidifier, 600.0));
    return PackLengthRule(*unit.At(2), unit).Apply(600.0);
}

} // namespace

TEST(PackNeighbourLengthTest, APackBeforeCountsAsAnInspectionSection)
{
    const double plain = PackLengthAfter(std::make_unique<DivisionSection>(kCellFilter, 500.0));
    const double withDoor = PackLengthAfter(std::make_unique<DivisionSection>(kCellFilter, 500.0, true));
    const double afterPack = PackLengthAfter(std::make_unique<LoadedPack>());
    EXPECT_DOUBLE_EQ(withDoor - plain, 60.0);
    EXPECT_DOUBLE_EQ(afterPack, withDoor);
}

// The steam humidifier counts as an inspection section as well: a pack after it takes the
// clearance, as after a section with a door.
TEST(PackNeighbourLengthTest, ASteamHumidifierBeforeCountsAsAnInspectionSection)
{
    const double withDoor = PackLengthAfter(std::make_unique<DivisionSection>(kCellFilter, 500.0, true));
    const double plain = PackLengthAfter(std::make_unique<DivisionSection>(kCellFilter, 500.0));
    const double afterSteam = PackLengthAfter(std::make_unique<LoadedSteam>());
    EXPECT_DOUBLE_EQ(afterSteam, withDoor);
    EXPECT_NE(afterSteam, plain);
}
