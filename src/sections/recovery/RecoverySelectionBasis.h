#pragma once
// What a heat-recovery section's chosen exchanger was selected for: the air flows of the unit's
// supply and return parts, the unit's size with the room its parts leave, and the section's own
// accessory choices at that moment. A later change of any makes the choice stale (the section
// says so and is rated or chosen again). A plain value.
#include <QHash>

struct RecoverySelectionBasis
{
    // The unit's size and the inner dimensions of its supply and return parts, mm.
    struct Casing
    {
        int machineId = -1;
        double supplyWidth = 0.0;
        double supplyHeight = 0.0;
        double returnWidth = 0.0;
        double returnHeight = 0.0;
        bool operator==(const Casing&) const = default;
    };

    double supplyPartFlow = 0.0;   // m³/h, whole number
    double returnPartFlow = 0.0;   // m³/h, whole number
    Casing casing;
    QHash<int, int> accessories;   // accessory id → value id

    // True when `value` of `accessory` differs from the one the choice was made with; an
    // accessory the choice did not know is no change.
    bool AccessoryChanged(int accessory, int value) const
    {
        const auto it = accessories.constFind(accessory);
        return it != accessories.constEnd() && it.value() != value;
    }
};
