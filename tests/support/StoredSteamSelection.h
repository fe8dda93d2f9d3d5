#pragma once
// A steam humidifier's selection as its archive row would hold it, with some fields changed: the
// section's stored selection text (SteamSelectionJson) is written, the named fields replaced and
// the text read back into the section, as a reopened archive that holds them would give it.
// False when the section refuses the text.
#include <QJsonObject>

class CUmidifVapore;

namespace StoredSteamSelection {

bool Take(CUmidifVapore& section, const QJsonObject& changes);

} // namespace StoredSteamSelection
