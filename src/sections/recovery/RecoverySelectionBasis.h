#pragma once
// What a heat-recovery section's chosen exchanger was selected for: the air flows of the unit's
// supply and return parts and the section's own accessory choices at that moment. A later change
// of either makes the choice stale (the section says so and is chosen again). A plain value.
#include <QHash>

struct RecoverySelectionBasis
{
    double supplyPartFlow = 0.0;   // m³/h, whole number
    double returnPartFlow = 0.0;   // m³/h, whole number
    QHash<int, int> accessories;   // accessory id → value id

    // True when `value` of `accessory` differs from the one the choice was made with; an
    // accessory the choice did not know is no change.
    bool AccessoryChanged(int accessory, int value) const
    {
        const auto it = accessories.constFind(accessory);
        return it != accessories.constEnd() && it.value() != value;
    }
};
