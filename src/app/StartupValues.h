#pragma once
// The profile values that start-up settles and hands on: texts of the user, the two languages
// and the working folders, the folders resolved to absolute paths ending with "/".
#include <QString>

struct StartupValues
{
    QString userName;          // Options UserName
    QString userEMail;         // Options UserEMail
    QString language;          // Options Language: the interface language
    QString printLanguage;     // Options StampaLang: the language of printed documents
    QString docFolder;         // Path DocPath; empty when no Documents folder is known
    QString ebmDataFolder;     // Path PATHEBM: data of the plug-fan library
    QString catalogueFolder;   // Path SharedMDBPathNew: folder of the databases
    QString reportFolder;      // Path ReportPath
    QString disegniFolder;     // Path DisegniPath: section pictures and drawings
    QString excelFolder;       // Path ExcelPath
    QString bmpFolder;         // Path BmpPath
    int skipDefaultValues = 0; // Options "Skip defval on reports"
};
