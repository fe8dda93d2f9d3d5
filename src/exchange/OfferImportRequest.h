#pragma once
// What the importing installation puts into the offer row of an imported offer, besides the
// file's values. Plain data.
#include <QString>

struct OfferImportRequest
{
    QString numberText;            // PROGRS of the new offer (checked free in its year)
    int idAgency = 1;              // IDAGENZIA of the new offer (1: the own agency)
    QString userName;              // OPER of the new offer
    QString filePath;              // NomeFile: the file imported
    QString installationVersion;   // joined to the file's user name in RemoteOper
    int year = 0;                  // ANNO of the new offer (the current year)
    QString unitCaption = QStringLiteral("Importing unit %1");   // progress line; %1 the unit's number
};
