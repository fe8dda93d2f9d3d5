#include "sections/misc/MixingBoxDamperRules.h"

#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

#include <initializer_list>

namespace {

// Accessories of kinds 6 and 7 (the meaning of 20 and of its values is the catalogue's).
constexpr int kCoupledOption = 20;
constexpr int kCoupledOptionOff = 49;
constexpr int kCoupledOptionOn = 50;
constexpr int kDamper = CCamereMiscela::kDamperTypeAccessory;
constexpr int kBladeDamper = 51;         // opposed-blade damper
constexpr int kInnerDamper = 475;
constexpr int kLocation = CCamereMiscela::kLocationAccessory;
constexpr int kTop = 61;
constexpr int kSide = 62;
constexpr int kFront = CCamereMiscela::kFrontLocation;
constexpr int kOppositeSide = 473;
constexpr int kRearTop = 477;
constexpr int kOpening = 268;
constexpr int kFullFaceOpening = 713;
constexpr int kStandardOpening = 712;
constexpr int kDamperOptionOn = 729;     // the damper option of the description texts
constexpr int kDamperOptionOff = 730;
// Accessories of kinds 7 and 8: the parts and the three-damper box (36 as 20 above).
constexpr int kPartCoupledOption = 36;
constexpr int kPartCoupledOptionOff = 83;
constexpr int kPartCoupledOptionOn = 84;
constexpr int kPartLocation = CCamereMiscela::kThreeBoxLocationAccessory;
constexpr int kPartTop = 93;
constexpr int kPartSide = 94;
constexpr int kPartFront = 229;
constexpr int kPartOppositeSide = 474;
constexpr int kPartRearTop = 482;
constexpr int kPartDamper = CCamereMiscela::kThreeBoxTypeAccessory;
constexpr int kPartBladeDamper = 478;
constexpr int kPartInnerDamper = 480;
constexpr int kPartDamperOptionOn = 733;
constexpr int kPartDamperOptionOff = 734;
constexpr int kDamperOptionCode = 6;     // the damper option code the texts read
constexpr int kNoDamperOptionCode = -1;
constexpr double kWideInnerWidth = 3350.0;   // mm

bool OneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

class Rules
{
public:
    Rules(CCamereMiscela& box, SectionAccessoryGridModel& grid, int accessory, int value,
          const MixingBoxDamperRules::UnitFacts& unit)
        : m_box(box), m_grid(grid), a(accessory), v(value), m_unit(unit), kind(box.GetKind())
    {
    }

    void Run()
    {
        const bool replaced = LocationAgainstPart();
        if (kind == kMixingBox1 || kind == kMixingBox2)
            BoxRules(replaced);
        if (kind == kMixingBox2 || kind == kMixingBox3)
            PartRules();
        PartLocationAgainstBox();
        OneDamperPartAgainstBox();
        FrontOfLinkedParts();
    }

private:
    bool Is(int accessory, int value) const { return m_box.GetAccessoryValue(accessory) == value; }
    void Set(int accessory, int value) { m_grid.SetAccessoryCell(accessory, value); }
    void Replace(int value) { m_grid.SetAccessoryCell(a, value); }
    const CCamereMiscela* Parent() const { return m_box.Air().parent; }

    // A two-damper box's own location against its recirculation part's: both on the top wall, or
    // both on a side wall, make the box's damper a front one. True when the pick was replaced.
    bool LocationAgainstPart()
    {
        const CCamereMiscela* part = m_box.Air().link1;
        if (kind != kMixingBox2 || a != kLocation || !part)
            return false;
        const int partLocation = part->GetAccessoryValue(kPartLocation);
        const bool bothOnTop = partLocation == kPartTop && v == kTop;
        const bool bothOnSide = OneOf(partLocation, {kPartSide, kPartOppositeSide}) && OneOf(v, {kSide, kOppositeSide});
        if (!bothOnTop && !bothOnSide)
            return false;
        Replace(kFront);
        return true;
    }

    void BoxRules(bool replaced)
    {
        if (m_unit.behindSplit && !Is(kLocation, kFront))
            Set(kLocation, kFront);
        if (Is(kOpening, kFullFaceOpening) && (m_unit.largeSize || kind == kMixingBox2))
            Set(kOpening, kStandardOpening);
        if (v == kCoupledOptionOn && !Is(kLocation, kFront) && !Is(kLocation, kSide) && !Is(kLocation, kOppositeSide))
            Set(kCoupledOption, kCoupledOptionOff);
        if (v == kBladeDamper && Is(kLocation, kRearTop))
            Set(kDamper, kInnerDamper);
        if (v == kInnerDamper && m_unit.innerWidth > kWideInnerWidth)
            Set(kDamper, kBladeDamper);
        if ((v == kTop && !replaced) || v == kRearTop) {
            if (v == kTop && Is(kDamper, kInnerDamper))
                Set(kDamper, kBladeDamper);
            else if (v == kRearTop && Is(kDamper, kBladeDamper))
                Set(kDamper, kInnerDamper);
            if (Is(kCoupledOption, kCoupledOptionOn))
                Set(kCoupledOption, kCoupledOptionOff);
        }
        if (v == kDamperOptionOn || v == kDamperOptionOff)
            m_box.SetDamperOption(v == kDamperOptionOn ? kDamperOptionCode : kNoDamperOptionCode);
    }

    void PartRules()
    {
        if (v == kPartCoupledOptionOn && !Is(kPartLocation, kPartSide) && !Is(kPartLocation, kPartFront)
            && !Is(kPartLocation, kPartOppositeSide))
            Set(kPartCoupledOption, kPartCoupledOptionOff);
        if (v == kPartTop) {
            if (Is(kPartDamper, kPartInnerDamper))
                Set(kPartDamper, kPartBladeDamper);
            if (Is(kPartCoupledOption, kPartCoupledOptionOn))
                Set(kPartCoupledOption, kPartCoupledOptionOff);
        }
        if (v == kPartBladeDamper && Is(kPartLocation, kPartRearTop))
            Set(kPartDamper, kPartInnerDamper);
        if (v == kPartInnerDamper && (m_unit.innerWidth > kWideInnerWidth || Is(kPartLocation, kPartTop)))
            Set(kPartDamper, kPartBladeDamper);
        if (v == kPartRearTop) {
            if (!m_unit.vertical && Is(kPartDamper, kPartBladeDamper))
                Set(kPartDamper, kPartInnerDamper);
            if (m_unit.vertical)
                Set(kPartLocation, kPartFront);
            if (Is(kPartCoupledOption, kPartCoupledOptionOn))
                Set(kPartCoupledOption, kPartCoupledOptionOff);
        }
        if (v == kPartDamperOptionOn || v == kPartDamperOptionOff)
            m_box.SetDamperOption(v == kPartDamperOptionOn ? kDamperOptionCode : kNoDamperOptionCode);
    }

    // The recirculation part of a two-damper box (or a part of kind 7 or 8 under one) against
    // the box's own location: the two dampers never share a wall.
    void PartLocationAgainstBox()
    {
        const CCamereMiscela* parent = Parent();
        if ((kind != kMixingBox2 && kind != kMixingBox3) || a != kPartLocation || !parent
            || parent->GetKind() != kMixingBox2)
            return;
        const int boxLocation = parent->GetAccessoryValue(kLocation);
        if (boxLocation == kTop && v == kPartTop)
            Replace(kPartFront);
        else if (OneOf(boxLocation, {kSide, kOppositeSide}) && OneOf(v, {kPartSide, kPartOppositeSide}))
            Replace(kPartTop);
        else if (boxLocation == kFront && v == kPartFront)
            Set(kPartLocation, kPartTop);
    }

    // A one-damper part under a box without an exhaust part against the box's own location, as
    // above.
    void OneDamperPartAgainstBox()
    {
        const CCamereMiscela* parent = Parent();
        if (kind != kMixingBox1 || a != kPartLocation || !parent || parent->Air().link2)
            return;
        const int boxLocation = parent->GetAccessoryValue(kLocation);
        if (v == kPartTop && boxLocation == kTop)
            Replace(kPartSide);
        else if (OneOf(v, {kPartSide, kPartOppositeSide}) && OneOf(boxLocation, {kSide, kOppositeSide}))
            Replace(kPartTop);
    }

    // The linked parts of a three-damper arrangement stand in front only in a vertical unit.
    void FrontOfLinkedParts()
    {
        const CCamereMiscela* parent = Parent();
        const bool linked = m_box.Air().link2 || (parent && parent->GetKind() == kMixingBox3);
        if ((kind != kMixingBox2 && kind != kMixingBox3) || !linked)
            return;
        if (v == kPartFront && !m_unit.vertical)
            Replace(kPartTop);
        else if (v == kPartTop && m_unit.vertical && parent)
            Replace(kPartFront);
    }

    CCamereMiscela& m_box;
    SectionAccessoryGridModel& m_grid;
    const int a;
    const int v;
    const MixingBoxDamperRules::UnitFacts& m_unit;
    const int kind;
};

} // namespace

namespace MixingBoxDamperRules {

void Apply(CCamereMiscela& box, SectionAccessoryGridModel& grid, int accessory, int value, const UnitFacts& unit)
{
    Rules(box, grid, accessory, value, unit).Run();
}

} // namespace MixingBoxDamperRules
