#pragma once
// What a chosen plug fan takes from the plug-fan catalogue and the makers' own rules beside the
// maker's answer: a second-maker plug fan (whose answer gives no installation length) its
// installation height, length and outlet opening and its catalogue values (or, when the catalogue lacks it, the housing table's length, and a message
// naming the key looked for when that has none either), and its inlet nozzle factor; a
// third-maker plug fan its nozzle factor; the first maker's six articles whose installation
// length its answer does not give right. The nozzle pressure follows the factor at the fan's
// flow. Stateless; UI thread.
#include "sections/fans/FanCandidate.h"

#include <QStringList>

namespace PlugFanCompletion {

// "Fan info not found %1": the catalogue has no row for the second maker's plug fan.
constexpr const char* kTextFanInfoNotFound = "Fan info not found %1";

// Completes `fan` (a plug fan, `ec` when it runs on an EC motor); `messages` gets what could not
// be completed. Housed fans and fans of other makers are left as they are.
void Complete(FanCandidate& fan, bool ec, QStringList& messages);
// mm, the installation length the first maker's article `article` has in place of its answer's;
// 0 for the other articles.
int ZiehlAbeggLength(const QString& article);

} // namespace PlugFanCompletion
