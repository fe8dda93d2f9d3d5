#pragma once
// When the frame's offer and mode commands are enabled, from the unit and the frame's state:
// saving needs a price or glossary lines and no production data being edited, a new unit
// needs a saved offer, the whole-offer print at least two units of a saved offer, production
// mode a priced unit whose sections are valid (or that has none), and so on. Headless; the
// frame asks it through the rules that COfferCommands registers.
#include <optional>

class COffer;

struct OfferCommandState
{
    int views = 0;   // section views of the frame
};

namespace OfferCommandRules {

// The commands that have a rule here, in no particular order.
const int* Commands(int& count);
// Whether `command` is enabled; no value for a command without a rule here.
std::optional<bool> Enabled(int command, const COffer& unit, const OfferCommandState& frame);
// The text id that says why `command` is disabled for `unit` (save before pricing, the
// whole-offer print with one unit or before the offer is saved); 0 when there is none to give.
int DisabledReason(int command, const COffer& unit);

} // namespace OfferCommandRules
