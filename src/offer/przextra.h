#pragma once
// An extra price line of a unit (EXTRA_PREZZI): a description and a price with its decimals.
// The rows carry the unit row in IDOFFERTA. A plain value, kept in the unit's ExtraPrices.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class DbQuery;

struct przextra
{
    QString Descr;      // DESCR, 255 characters
    Currency Prezzo;    // PREZZO

    static constexpr const char* kTable = "EXTRA_PREZZI";

    // The extra price lines of one unit row; bind the IDOfferRighe.
    static QString Query();
    // Reads DESCR and PREZZO of the current row of `query`.
    void Read(const DbQuery& query);
    // DESCR, PREZZO, IDOFFERTA, and the values to bind for this line of unit row `idRow`.
    static QStringList Columns();
    QVariantList Values(int idRow) const;

    bool operator==(const przextra&) const = default;
};
