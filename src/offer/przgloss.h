#pragma once
// A priced glossary line of a unit ([OFFERTE GLOSSARIO]): description, price, discount,
// quantity and the glossary text. The price is stored with its decimals (12.75 stays 12.75).
// The rows carry the unit row in IDSEZOFFERTA. A plain value.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class DbQuery;

struct przgloss
{
    QString Descr;      // DESCR, 255 characters
    Currency Prezzo;    // PREZZO
    short Sconto = 0;   // SCONTO
    short Numero = 0;   // NUMERO: quantity
    QString Glossario;  // GLOSSARIO: the glossary text (long text)

    static constexpr const char* kTable = "[OFFERTE GLOSSARIO]";

    void Read(const DbQuery& query);
    // IDSEZOFFERTA, DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO and the values for unit row `idRow`.
    static QStringList Columns();
    QVariantList Values(int idRow) const;

    // The price of the line's quantity.
    Currency Amount() const;

    bool operator==(const przgloss&) const = default;
};
