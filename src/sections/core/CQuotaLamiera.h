#pragma once
// One sheet-metal part of a section, module or unit: its formula texts, machining, material,
// thickness, price and weight. Most fields are filled from a LAMIERATI catalogue row (the
// ordinal of the column is noted). A plain value: copies are deep.
#include "sections/core/lavlamiera.h"
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct CQuotaLamiera
{
    std::vector<lavlamiera> Lavorazioni;
    QStringList Formule;                // 21 entries once filled from LAMIERATI 6-20 and 27-30
    std::vector<double> Valori1;
    std::vector<double> Valori2;
    std::vector<double> Valori3;
    std::vector<double> Valori4;        // 21 entries once filled; entry 14 is the number of pieces
    QString Nome;                       // LAMIERATI 4
    int Num1 = -1;
    int TipoParte = 0;                  // LAMIERATI 3; kinds 2 and 3 are sheets by area
    bool Articolo = false;              // priced as an article
    QString MaterialeTesto;             // LAMIERATI 21
    short Num3 = -1;
    double Spessore = 0.0;              // mm, LAMIERATI 22 (-1 reads as 1.5)
    QString Testo2;
    double Sfrido = 0.0;                // LAMIERATI 32
    double Moltiplicatore = 1.0;        // LAMIERATI 33
    double PrezzoUnitario = 0.0;        // LAMIERATI 34 (0 when null)
    double Area = 0.0;                  // m²
    QString CodicePrezzo;               // LAMIERATI 23
    QString UM = QStringLiteral("N.");  // LAMIERATI 25
    double Dim1 = 0.0;                  // mm
    double Dim2 = 0.0;                  // mm
    double Valore6 = 0.0;
    double Valore7 = 0.0;
    double Valore8 = 0.0;
    double Peso = 0.0;                  // kg
    int IDTesto = -1;                   // LAMIERATI 24: text id of the name; below 1 Nome is used
    int Num5 = 0;                       // LAMIERATI 35 (0 when null)
    QString Testo4;                     // LAMIERATI 26
    QString LatoPieghe;                 // LAMIERATI LATOPIEGHE: the flanges' bend sides (SheetPartRow)
    QString Testo5;
    int Num6 = 0;
    int Num7 = -1;
    QString Testo6;
    int Num8 = -1;
    int Num9 = -1;
    int Num10 = -1;
    int Num11 = -1;
    int Num12 = 1;
    Currency Prezzo;
    std::array<QString, 12> Testi;
    int Num13 = -1;
    int Num14 = -1;
    int Num15 = -1;
    bool Flag2 = false;
    bool Flag3 = false;
    bool Flag4 = false;
    bool Flag5 = false;
    bool Flag6 = false;
    bool Flag7 = false;
    short Num16 = 0;
    double Valore12 = 1.0;

    bool operator==(const CQuotaLamiera&) const = default;
};
