#pragma once
// One structure component of the casing (corner and base-frame pieces, gaskets, panels,
// packing ...) as read from the catalogue table [COMPONENTI STRUTTURA], whose columns the
// reader takes by ordinal (noted per field), with its quantity in the unit and its times.
// A plain value, copied field by field.
#include "offer/TempiStrut.h"
#include "platform/Currency.h"

#include <QString>

struct infoCompStrut
{
    QString Codice;         // column 3, CODICE
    QString Testo1;
    QString Testo2;
    QString Testo3;
    QString Descr;          // column 16
    QString Testo4;
    double Valore1 = 0.0;   // column 7
    double Valore2 = 0.0;   // column 12 (a size limit for panel, drip-tray and sheet rows)
    double Valore3 = 0.0;   // column 13
    double Qta = 0.0;       // quantity in the unit; only components above zero go into an order
    TempiStrut Tempi;
    Currency Prezzo;        // column 15
    Currency Prezzo2;       // column 17
    int Num1 = 0;
    int Num2 = 0;
    int Num3 = 0;           // column 4
    int Num4 = 0;           // column 5
    int Num5 = 0;           // column 6
    short TipoComp = 0;     // column 2, TIPOCOMP
    short Num6 = 0;         // column 14
    bool Flag = false;
    int Num7 = 0;

    bool operator==(const infoCompStrut&) const = default;
};
