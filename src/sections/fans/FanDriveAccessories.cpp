#include "sections/fans/FanDriveAccessories.h"

std::optional<int> FanDriveAccessories::PowerColumn(int inverterKind)
{
    switch (inverterKind) {
    case kInverterIp20: return 0;
    case kInverterIp51: return 1;
    case kInverterWithIsolator: return 2;
    case kInverterIp66: return 3;
    default: return std::nullopt;
    }
}
