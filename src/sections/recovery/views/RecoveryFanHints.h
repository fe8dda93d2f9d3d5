#pragma once
// Tells the views of both parts' fans that the air path through a heat-recovery section changed
// (its drops count in their duty points): one fan hint for the return part, one for the supply
// part. UI thread only.
class COvuDoc;

namespace RecoveryFanHints {

void Send(COvuDoc* doc);

} // namespace RecoveryFanHints
