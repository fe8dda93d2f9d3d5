#pragma once
// The size class of a unit: a few sizes of the range whose makers' figures (coils, fans, heat
// recovery) need an adjustment, told by the unit's catalogue machine and its supply air flow
// (m³/h, whole numbers, bounds included). The unit (COffer::GetSizeClass) asks it once; every
// section reads the answer through its unit. A plain rule.
class UnitSizeClass
{
public:
    static constexpr int kNone = 0;
    static constexpr int kSmall = 1;     // machine 5, 2500 to 3500 m³/h
    static constexpr int kMedium = 2;    // machine 8, 4700 to 5300 m³/h
    static constexpr int kLarge = 3;     // machine 9, 4700 to 5300 m³/h

    static int Of(int machineId, double supplyFlow);
};
