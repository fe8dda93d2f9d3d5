#pragma once
// What the unit property pane shows of a unit: the customer of its offer and its price followed
// by the euro sign (empty while the unit has no valid price), then,
// for a sized unit with the Ecodesign option, its Ecodesign figures: the unit type, the heat
// recovery efficiency, the 2018 SFPint limit and the SFPint, the fans' powers and efficiencies
// and the reference filters' pressure drops. Before them, once the unit was panelised, the
// modules group: each module with its part (supply or return) and length. UI thread only.
class COffer;
class CUnitPropertiesModel;

class UnitPropertyList
{
public:
    static void Fill(COffer& unit, CUnitPropertiesModel& model);
};
