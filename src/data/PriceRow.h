#pragma once
// One item of the price list PREZZI, found by its code CODINTERNO.
#include "platform/Currency.h"

#include <QString>

class DbQuery;

struct PriceRow
{
    int IDPREZZO = 0;
    QString CODINTERNO;
    QString DESCRIZIONE;
    Currency PREZZO;
    QString UM;
    double PESO = 0.0;            // kg per piece (per m2 for sheet metal)
    double VAL1 = 0.0;
    double VAL2 = 0.0;
    QString CODARTICOLO;          // article code
    qint64 TIPODISTINTA = 0;      // bill-of-materials text id; below 1 (or null): no row
    QString TESTOEXTRA;
    qint64 IDSOTTOGRUPPO = 0;

    static QString SourceSql();
    static PriceRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
