#pragma once
// One bill-of-materials row: what a section (or the unit's structure) needs of one article,
// with its quantity and price. Sections build their own lists; the unit's costing copies them
// into the unit's bill of materials, which fills the catalogue's work table [DISTINTA BASE].
// A plain value, copied field by field.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

struct elemdistbase
{
    int IDOfferRighe = 0;       // unit row the row belongs to (IDOFFERRIGHE)
    int IDSezione = 0;          // kind of the section that produced it (IDSEZIONE)
    int IDRif = -1;
    QString Descr;              // DESCR
    double Qta = 0.0;           // QTA
    QString UM;                 // UM: "N." for counted pieces
    Currency Prezzo;            // PREZZO
    int IDGruppoN = 0;          // IDGRUPPON
    int IDSubGruppoN = 0;       // IDSUBGRUPPON: the cost breakdown groups rows by it
    QString IDGruppo;           // IDGRUPPO
    int IDDescrizione = 0;      // IDDESCRIZIONE: text id, -1 when Descr is the text itself
    QString CodArt;             // CODART
    QString NomeSezione;        // NOMESEZIONE
    QString DescrAgg;
    short PosSezione = 0;       // 1-based position of the producing section
    QString TestoAgg;
    int IDRif2 = -1;
    int IDGruppoNSet = 0;       // group and subgroup numbers as Set received them
    int IDSubGruppoNSet = 0;
    double Fattore = 1.0;
    short Ordine = 0;
    short Ordine2 = -1;
    QString TestoAgg2;
    Currency Prezzo2;
    double Valore = 0.0;
    QString CodCategoria;       // article category in the factory's management database; empty: none

    // Fills a newly made row from the arguments and returns a copy of it; the further values
    // get their defaults (IDDescrizione, IDRif and IDRif2 -1, Fattore 1, Ordine 0, Ordine2 -1).
    elemdistbase Set(int groupNumber, int subgroupNumber, const QString& groupText, int kind, int unitRow,
                     const QString& descr, const QString& um, const Currency& price, const QString& codArt,
                     const QString& sectionName, const QString& secondText, short sectionPosition, double quantity);

    // The columns of a [DISTINTA BASE] row in insert order, and this row's values for offer `idOffer`.
    static QStringList BomColumns();
    QVariantList BomValues(int idOffer) const;

    bool operator==(const elemdistbase&) const = default;
};
