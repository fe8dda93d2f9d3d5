#pragma once
// The diagnostic log: with the profile value Options KEYTEST set, each call appends
// "dd/mm/yyyy hh:mm:ss text" to "cdz.log" ("testfiltri.log" when Options TESTFILTRI is 1) in
// the log folder. Steps of long generators (production drawings) are written here.
#include <QString>

class Profile;

// The folder the log is written in (start-up sets the user data folder); default: the current folder.
void SetDiagLogFolder(const QString& folder);
QString DiagLogFolder();

// Appends one line when logging is switched on in `profile`; a file that cannot be opened is skipped.
void WriteDiagLog(const QString& text, const Profile& profile);
void WriteDiagLog(const QString& text);   // with the application's profile
