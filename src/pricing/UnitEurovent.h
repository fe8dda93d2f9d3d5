#pragma once
// The Eurovent energy class of a unit as its costing rates it at every price, certified or not
// (the certified unit prints it): reads the air sides (their face velocity through the casing's
// free cross-section, as EN 13053 takes it), the heat
// recovery, the fans and the rated air temperatures of the unit's sections, evaluates the class
// (EuroventClass) and, when the offer has a design climate, the class in that climate, and keeps
// both with their 18 inputs and 13 figures in the unit's price. Borrows the unit for one call;
// UI thread only.
#include "pricing/EuroventClass.h"

class COffer;
class CBaseSect;
struct UnitPrice;

class UnitEurovent
{
public:
    explicit UnitEurovent(const COffer& unit) : m_unit(unit) {}

    void Rate(UnitPrice& price) const;
    // What the evaluation reads of the unit.
    EuroventClass::Inputs Inputs() const;
    // The least rated air temperature of the unit's coils (their design inlet, and the check
    // inlet of a cooling or direct-expansion coil whose check is rated), electric heaters,
    // run-around coils, plate and wheel recoveries (their winter outdoor air) and mixing boxes
    // (the winter air of the box and of its damper parts that carry a flow); none when no
    // section gives one.
    std::optional<double> RatedTemperature() const;
    // The air ratio of the unit's first valid plate or wheel recovery: its own (its exhaust
    // stream over its outdoor stream), or, when it answers none, the unit's return flow over the
    // supply flow (no recovery keeps a by-pass flow of its own).
    double RecoveryAirRatio() const;

private:
    static std::optional<double> RatedTemperatureOf(const CBaseSect& section);
    // The recovery value (%) of the run-around coil at `index`: its efficiency, a fraction of at
    // most 1 read as percent, and for the exhaust coil of a pair the flow correction b^0.5.
    double RunAroundRecovery(int index, int coilCount) const;
    double PartFlow(int position) const;   // whole m³/h
    // The air ratio of a mixing box or recuperator that answers none of its own: the flow of
    // a box's recirculation damper, or the recuperator's RecoveryAirRatio, over the supply flow.
    double FallbackAirRatio(const CBaseSect& section) const;

    const COffer& m_unit;
};
