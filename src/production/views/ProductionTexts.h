#pragma once
// Texts of the production dialogs: the interface text of `id`, or `fallback` (the dialog's
// own wording) while the text table has none or only a blank. UI thread only.
#include <QString>

namespace ProductionTexts {

QString Text(int id, const char* fallback);
// The name of wall `number` of a module (1 front, 2 right side, 3 rear, 4 left side, 5 roof,
// 6 floor); empty outside 1..6.
QString WallName(int number);

} // namespace ProductionTexts
