#pragma once
// Texts of the run that many parts of the program read: empty until start-up fills them from
// the profile, changed afterwards only by the options dialog. UI thread only.
#include "app/StartupValues.h"

#include <QString>

extern QString g_strUserName;    // Options UserName
extern QString g_strUserEMail;   // Options UserEMail
extern QString g_strLanguage;    // the interface language
extern QString g_strDisegniPath; // absolute folder of the section pictures and drawings
extern QString g_strExcelPath;   // absolute folder of the Excel files

// Fills the texts above from the values start-up settled.
void SetProfileGlobals(const StartupValues& values);
