#pragma once
// One steam distributor offered by a selection: a set of `numLance` lances of one length across
// the duct, their steam capacity and the absorption distance behind them. Filled by the steam
// engine; element 0 of the section's list is the chosen one. A plain value.
#include <QString>

struct infodistributore
{
    QString codice;
    double lunghezza = 0.0;               // mm, lance length
    double dato2 = 0.0;
    double capacita = 0.0;                // kg/h of the whole distributor
    int numLance = 0;
    QString testo7;
    QString testo10;
    QString testo13;
    double distanzaAssorbimento = 0.0;    // mm
    double dato42 = 0.0;
    double dato43 = 0.0;

    bool operator==(const infodistributore&) const = default;
};
