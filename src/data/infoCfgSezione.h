#pragma once
// The catalogue row of one section kind (table SEZIONI), as kept for the whole run.
#include <QString>

struct infoCfgSezione
{
    int NUMACC = 0;      // number of accessories the kind offers
    int IDPERDITE = 0;   // pressure-drop curve of [PERDITE DI CARICO]; 0 none
    int LEN = 0;         // nominal section length, mm
    int IDSEZIONE = 0;   // the section kind
    QString FILEGEN;     // base name of the kind's picture; empty: no picture
};
