#pragma once
// The length a plenum takes from its neighbours. A fan's plenum (kind 24) opens only after a
// housed fan whose outlet blows into it (accessory 52 at 148 or 176) and takes 610 to 1830 mm by
// the size of its part; before a mixing box, a multizone, another plenum, a plate recovery, an
// inspection or a tunnel, at a deck end, after a plug fan (accessory 51 at 650) or a reversed fan
// it has no length. A plenum the user chose (kind 16) is as long as its length accessory (227)
// says, which a fan after it chooses when that fan draws from it. Before a germicidal tunnel two
// sections on, a fan's plenum, or a plenum with a door, is 305 mm shorter. A plenum the user
// chose behind a rotary recovery, drawn from by a fan, is 305 or 610 mm by the recovery's outlet.
// A value object computed on demand from the plenum and its unit's geometry; UI thread only.
#include <optional>

class CBaseSect;
class IUnitGeometry;

class PlenumLengthRule
{
public:
    static constexpr int kLengthAccessory = 227;
    static constexpr int kLength610 = 603;
    static constexpr int kLength305 = 604;
    static constexpr int kLength915 = 605;
    static constexpr int kEqualiseDecks = 625;
    static constexpr int kLength1220 = 640;
    static constexpr int kLength1525 = 641;
    static constexpr int kLength1830 = 642;

    struct Result
    {
        bool open = true;                  // false: the plenum has no length (0 mm)
        std::optional<int> chosenValue;    // the value of accessory 227 the rule chooses
        bool tunnelTwoOn = false;          // a tunnel two sections on: a fan's plenum, or one with a
                                           // door, is 305 mm shorter
        // mm: the length itself, taken as it stands (no tunnel, module or deck allowance); a
        // plenum after a rotary recovery has it.
        std::optional<double> finalLength = std::nullopt;
    };

    // `fanPlenum`: kind 24 (else the plenum the user chose).
    PlenumLengthRule(const CBaseSect& plenum, const IUnitGeometry& unit, bool fanPlenum);
    Result Evaluate() const;

    // The value of accessory 227 for a fan's plenum in a part of `height` by `width` mm.
    static int ValueForPartSize(double height, double width);
    static constexpr double kTunnelShortening = 305.0;   // mm
    static constexpr double kShortLength = 305.0;        // mm of value 604
    static constexpr double kStandardLength = 610.0;     // mm of value 603

private:
    Result EvaluateFanPlenum() const;
    Result EvaluateUserPlenum() const;
    // The n-th section after / before the plenum on its deck, a junction skipped.
    const CBaseSect* NextSkippingJunction() const;
    const CBaseSect* PrevSkippingJunction() const;
    const CBaseSect* FindPreviousFan() const;
    const CBaseSect* SectionAtLevelSplit() const;
    // The fan blows against the unit order, seen the other way round in a stacked unit whose
    // level split is not before the fan.
    bool IsReversed(const CBaseSect& fan) const;
    // A next section that closes the fan's plenum (mixing boxes, multizone, plenum, plate
    // recovery, inspection, tunnel, or a single-damper box with a front or top damper).
    static bool ClosesFanPlenum(const CBaseSect* next, bool afterJunction);
    static bool BlowsIntoPlenum(const CBaseSect& fan);
    bool HasTunnelTwoOn() const;

    const CBaseSect& m_plenum;
    const IUnitGeometry& m_unit;
    bool m_bFanPlenum;
};
