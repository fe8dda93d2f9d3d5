#pragma once
// What the unit property pane shows of a unit: the customer of its offer and its price followed
// by the euro sign (empty while the unit has no valid price), then,
// for a sized unit with the Ecodesign option, its Ecodesign figures: the unit type, the heat
// recovery efficiency, the 2018 SFPint limit and the SFPint, the fans' powers and efficiencies
// and the reference filters' pressure drops. The modules group comes with the unit's production
// data; a unit without it shows none. UI thread only.
class COffer;
class CUnitPropertiesModel;

class UnitPropertyList
{
public:
    static void Fill(COffer& unit, CUnitPropertiesModel& model);
};
