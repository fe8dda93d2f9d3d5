#pragma once
// Texts and buttons of the production dialogs: the interface text of `id`, or `fallback` (the
// dialog's own wording) while the text table has none or only a blank. UI thread only.
#include <QString>

class QDialog;
class QDialogButtonBox;

namespace ProductionTexts {

QString Text(int id, const char* fallback);
// The name of wall `number` of a module (1 front, 2 right side, 3 rear, 4 left side, 5 roof,
// 6 floor); empty outside 1..6.
QString WallName(int number);
// The OK and Cancel buttons of a production dialog (object names "ok" and "cancel", Cancel
// captioned by text `cancelTextId`), wired to the dialog's accept and reject.
QDialogButtonBox* OkCancelButtons(QDialog& dialog, int cancelTextId);

} // namespace ProductionTexts
