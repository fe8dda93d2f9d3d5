#pragma once
// One steam producer offered by a selection: a humidifier model installed as `numUnita`
// identical units, with its distributor and hose codes. Filled by the steam engine (our own
// stand-in for the makers' libraries) and listed by the steam section's view; the fields keep
// the order and meaning of the makers' row buffer (dato/testo fields are kept as read). A plain
// value, copied field by field.
#include <QString>

struct infoproduttore
{
    QString codice;               // model code
    double numUnita = 0.0;        // identical units of this solution
    double potenzaKw = 0.0;       // kW of one unit
    QString codiceDistributore;
    double dato4 = 0.0;
    QString codiceTubo;           // steam hose code
    double dato6 = 0.0;
    double lunghezzaTubo = 0.0;   // m
    QString testo8;
    double dato9 = 0.0;
    double dato10 = 0.0;
    QString testo11;
    double dato12 = 0.0;
    double dato13 = 0.0;
    double potenza = 0.0;         // kg/h of steam of one unit; the key of the PRODUTTORI look-up
    QString testo15;
    double dato16 = 0.0;
    double dato17 = 0.0;
    int tipoProduttore = 1;       // producer family; PRODUTTORI.TIPOPRODUTTORE (+10 for the second brand)

    bool operator==(const infoproduttore&) const = default;
};
