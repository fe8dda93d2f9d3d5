#pragma once
// Which sections of a unit take part in its air treatment, as the air-treatment sheet enables
// its rows by them: sections are inspected from the return part on (from the first section
// when the unit has none). A heating coil is a preheating coil until a cooling coil or a
// humidifier stands before it; after one it is a post-heating coil. A plain value.
class COffer;

struct TreatmentSections
{
    bool preHeating = false;
    bool heatingPair = false;      // the first heating coil is directly followed by another
    bool humidifier = false;
    bool cooling = false;
    bool postHeating = false;
    bool recovery = false;         // plate or rotary recovery in the return part
    bool mixingOrRecovery = false; // mixing box or heat recovery anywhere in the unit
    bool mixingBoxAtReturn = false; // the return part starts with a three-damper mixing box

    static TreatmentSections Scan(const COffer& unit);
};
