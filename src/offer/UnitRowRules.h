#pragma once
// The rules that turn a stored unit row into the values the unit works with: defaults for
// columns a row written by an older version leaves null, codes outside their range, and the
// default design air states. Stateless.
#include "offer/COfferteRigheRowAccessor.h"

class UnitRowRules
{
public:
    // The default design air states (outdoor flows = the supply air flow of `row`), the
    // treatment-check options and their values.
    static void ResetAirStates(COfferteRigheRowAccessor& row);
    // Applies the load rules to a row just read: nulls become their defaults, out-of-range
    // codes their fallbacks; a row without stored air states gets the default ones.
    static void ApplyLoadRules(COfferteRigheRowAccessor& row);

private:
    static void ApplyCasingRules(COfferteRigheRowAccessor& row);
    static void ApplyOptionRules(COfferteRigheRowAccessor& row);
    static void ApplyClimateRules(COfferteRigheRowAccessor& row);
};
