#pragma once
// Tells the views that a new air treatment was applied to the unit: the coil views reload and
// show each season's rating, and the fans of both parts take the new drops into their duty
// points. UI thread only.
class CDocView;
class IOvuDocument;

namespace TreatmentAppliedHints {

// `sender` is left out of the views told (null: every view); `returnPart` tells the return
// part's fans too.
void Send(IOvuDocument& doc, CDocView* sender, bool returnPart);

} // namespace TreatmentAppliedHints
