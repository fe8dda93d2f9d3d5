#pragma once
// What the unit property pane shows of a unit: the customer of its offer and its price (in
// euro, as the costing gives it; empty while the unit has no valid price). The groups after
// the unit group (modules, Ecodesign values) come from the unit's production and Ecodesign
// data; a unit without them shows none. UI thread only.
class COffer;
class CUnitPropertiesModel;

class UnitPropertyList
{
public:
    static void Fill(const COffer& unit, CUnitPropertiesModel& model);
};
