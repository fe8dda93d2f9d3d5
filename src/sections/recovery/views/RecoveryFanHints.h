#pragma once
// Tells the views of both parts' fans that the air path through a heat-recovery section changed
// (its drops count in their duty points): one fan hint for the return part, one for the supply
// part. UI thread only.
class IOvuDocument;

namespace RecoveryFanHints {

void Send(IOvuDocument* doc);
// The supply part's fans only (a drop of the supply stream changed).
void SendSupply(IOvuDocument* doc);

} // namespace RecoveryFanHints
