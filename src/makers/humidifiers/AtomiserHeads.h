#pragma once
// Sizing of a compressed-air / mains-water atomising system: the water-treatment cabinets
// (230 and 60 l/h) that supply the water flow, and the number of atomising heads of one head
// flow that reach it. Stateless.
#include <optional>

struct CabinetSet
{
    int n230 = 0;
    int n60 = 0;

    bool operator==(const CabinetSet&) const = default;
};

namespace AtomiserHeads {

constexpr double kLargeCabinet = 230.0;   // l/h
constexpr double kSmallCabinet = 60.0;    // l/h
constexpr double kMaxWater = 500.0;       // l/h, the largest system

// The cabinets for `water` l/h: as many 230 l/h cabinets as fit, the rest by one 60 l/h cabinet
// when it is at most 60 l/h, else by one more 230 l/h cabinet.
CabinetSet Cabinets(double water);
// The fewest heads of `headFlow` l/h whose total reaches `water` l/h; empty without a head flow.
std::optional<int> HeadCount(double water, double headFlow);

} // namespace AtomiserHeads
