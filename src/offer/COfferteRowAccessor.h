#pragma once
// One row of OFFERTE, the offer header, as the header query reads it and the header update
// writes it back: the bound columns in table order, plus IDCliente, which the insert of a new
// offer writes. Columns that may be null are optional (RemoteOper, export, locked).
// A plain value; the storage code of the unit fills it from a query and binds it to statements.
#include "platform/RowBinding.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct COfferteRowAccessor
{
    int IDOffer = -1;                   // AutoNumber key; not among the bound values
    QDateTime DataOfferta;
    QString Cliente;                    // 255
    int IDCliente = 0;
    QString Riferimento;                // 255: the unit's OfferRiferimento
    QString Attenzione;                 // 255
    QString Oper;                       // 50: user name of the writer
    QString InCopia;                    // 255
    short ANNO = 0;
    short PROGR = 0;                    // number of the offer in its year
    QString LOCALITA;                   // 255
    std::optional<QString> RemoteOper;  // 50: user of the shared copy; null for a local offer
    short RemoteProgr = 0;
    short RemoteAnno = 0;
    QString NomeFile;                   // 255
    short RESA = 0;
    int IDREGIONE = 0;
    QString PROGRS;                     // 25: the offer number as shown ("TMPn" for templates)
    int Ncomm = 0;
    int AComm = 0;
    short CComm = 0;
    std::optional<int> Export;          // column "export": exchange state
    std::optional<int> Locked;          // column "locked": lock of a shared offer

    static constexpr const char* kTable = "OFFERTE";
    static constexpr const char* kKey = "IDOffer";

    // Calls v(column, field, width) for every bound column but the key, in table order.
    template <class Self, class V>
    static void Fields(Self& s, V&& v)
    {
        v("DataOfferta", s.DataOfferta);
        v("Cliente", s.Cliente, 255);
        v("IDCliente", s.IDCliente);
        v("Riferimento", s.Riferimento, 255);
        v("Attenzione", s.Attenzione, 255);
        v("Oper", s.Oper, 50);
        v("InCopia", s.InCopia, 255);
        v("ANNO", s.ANNO);
        v("PROGR", s.PROGR);
        v("LOCALITA", s.LOCALITA, 255);
        v("RemoteOper", s.RemoteOper, 50);
        v("RemoteProgr", s.RemoteProgr);
        v("RemoteAnno", s.RemoteAnno);
        v("NomeFile", s.NomeFile, 255);
        v("RESA", s.RESA);
        v("IDREGIONE", s.IDREGIONE);
        v("PROGRS", s.PROGRS, 25);
        v("Ncomm", s.Ncomm);
        v("AComm", s.AComm);
        v("CComm", s.CComm);
        v("export", s.Export);
        v("locked", s.Locked);
    }

    // The offer row by its key; bind the IDOffer.
    static QString Query();
    // Fills every field from the current row of `query`, by column name.
    void Read(const DbQuery& query);
    // The bound columns (without the key) and their values, in the same order.
    static QStringList Columns();
    QVariantList Values() const;

    bool operator==(const COfferteRowAccessor&) const = default;
};
