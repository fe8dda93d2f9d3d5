#pragma once
// Choosing a fan section's fan again after its duty point moved (a new unit size, a changed
// pressure drop): the section's maker and settings are asked again for the duty point now, and
// the same model is taken when the maker still offers it, else the first candidate (the most
// efficient). A plug fan of a maker other than ebm-papst is left to the user, whose choices its
// selection needs; so is a fan the maker has no candidate for. Stateless; UI thread.
#include <QString>

class CMakerEngines;
class CVentMandata;

namespace FanReselection {

enum class Outcome {
    Reselected,   // a fan for the duty point now is chosen
    LeftToUser,   // the fan is to be chosen again in its view; `why` says why when it is not the rule
};

Outcome Reselect(CVentMandata& fan, CMakerEngines& engines, QString& why);

} // namespace FanReselection
