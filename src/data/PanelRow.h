#pragma once
// One casing panel of PANNELLI, found by its internal code CODICEINT.
#include "platform/Currency.h"

#include <QString>

class DbQuery;

struct PanelRow
{
    int IDPANNELLO = 0;
    QString DESCRIZIONE;
    QString MATERIALE;
    double SPESSORE = 0.0;          // panel thickness, mm
    double SPESSORELAMIERA = 0.0;   // sheet thickness, mm
    QString CODICEINT;
    Currency PREZZO;                // per m2
    double PESO = 0.0;              // kg per m2
    bool TAGLIOTERMICO = false;
    bool INOX = false;
    bool ATTIVO = true;

    static QString SourceSql();
    static PanelRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
