#pragma once
// The update hint by which the production control panel's omega grid points at one omega
// profile, and the object it carries: the profile's module (0-based), wall (1..6) and index in
// the wall's list. The production drawing selects the profile's graphics. A plain value.
#include "offer/OvuHints.h"

class ProductionOmegaHint : public CHintObj
{
public:
    static constexpr int kSelectOmega = 1058;

    int module = -1;
    int wall = 0;
    int index = -1;
};
