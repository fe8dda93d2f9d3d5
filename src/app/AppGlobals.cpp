#include "app/AppGlobals.h"

QString g_strUserName;
QString g_strUserEMail;
QString g_strLanguage;
QString g_strDisegniPath;
QString g_strExcelPath;

void SetProfileGlobals(const StartupValues& values)
{
    g_strUserName = values.userName;
    g_strUserEMail = values.userEMail;
    g_strLanguage = values.language;
    g_strDisegniPath = values.disegniFolder;
    g_strExcelPath = values.excelFolder;
}
