// The walk back along a section's deck: what stands before it up to its module's start.
#include "GeometryUnit.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCoil = 1;
constexpr int kMixing = 6;
constexpr int kSpray = 19;
constexpr int kFan = 21;
constexpr int kJunction = 25;

// Reports inspection access for whatever argument it is asked with, so the kind passed in is all
// that differs between one of these and another.
class DoorSection : public CBaseSect
{
public:
    explicit DoorSection(int kind) : CBaseSect(nullptr, kind) { m_dLength = 500.0; }
    bool HasInspectionAccess(int) const override { return true; }
};

// A section divided from the one before it by a panel division.
class DividedSection : public CBaseSect
{
public:
    DividedSection() : CBaseSect(nullptr, kMixing) { m_dLength = 500.0; }
    // Answers 1 for type 1 alone; other types get 0, so they see no division here.
    int PanelDivisionAnswer(int type) const override { return type == 1 ? 1 : 0; }
};

std::unique_ptr<CBaseSect> Plain(int kind)
{
    auto s = std::make_unique<CBaseSect>(nullptr, kind);
    // 500 mm is well above the 15 or 20 mm clearance, so module boundaries do not look past this
    // section.
    s->SetLength(500.0);
    return s;
}

} // namespace

TEST(NeighbourCheck, FirstSectionOfTheDeckIsOpen)
{
    GeometryUnit unit(UnitLayout{{{kMixing}, {kCoil}}});
    EXPECT_EQ(unit.At(1)->CheckNeighbourAccessory(), 10);
}

TEST(NeighbourCheck, JunctionBeforeIsOpen)
{
    // Positions count from 1: the mixing section at 3 stands right behind the junction, opens its
    // module and gives the same 10 as the first section of a deck.
    GeometryUnit unit(UnitLayout{{{kCoil}, {kJunction}, {kMixing}, {kCoil}}});
    EXPECT_EQ(unit.At(3)->CheckNeighbourAccessory(), 10);
}

TEST(NeighbourCheck, SprayHumidifierBeforeGivesZeroEvenPastOtherSections)
{
    GeometryUnit next(UnitLayout{{{kCoil}, {kSpray}, {kMixing}, {kCoil}}});
    EXPECT_EQ(next.At(3)->CheckNeighbourAccessory(), 0);
    GeometryUnit twoBack(UnitLayout{{{kSpray}, {kCoil}, {kMixing}, {kCoil}}});
    EXPECT_EQ(twoBack.At(3)->CheckNeighbourAccessory(), 0);
}

TEST(NeighbourCheck, DoorBeforeGivesOneAndAFanWithADoorTwo)
{
    GeometryUnit door{UnitLayout{}};
    door.Append(std::make_unique<DoorSection>(kCoil));
    door.Append(Plain(kMixing));
    door.Append(Plain(kCoil));
    EXPECT_EQ(door.At(2)->CheckNeighbourAccessory(), 1);
    // Same layout as before except for the kind of the section with the door, so the change from 1
    // to 2 comes from the fan.
    GeometryUnit fan{UnitLayout{}};
    fan.Append(std::make_unique<DoorSection>(kFan));
    fan.Append(Plain(kMixing));
    fan.Append(Plain(kCoil));
    EXPECT_EQ(fan.At(2)->CheckNeighbourAccessory(), 2);
}

TEST(NeighbourCheck, PanelDivisionAnswersWithTheDoorOfTheSectionBefore)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(Plain(kSpray));
    unit.Append(Plain(kCoil));
    // The asked section itself carries the division; the coil at 2 is directly before it and the
    // humidifier at 1 lies further back.
    unit.Append(std::make_unique<DividedSection>());
    unit.Append(Plain(kCoil));
    EXPECT_EQ(unit.At(3)->CheckNeighbourAccessory(), 0);   // the coil before has no door
}
