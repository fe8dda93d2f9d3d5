#pragma once
// One labour-time row of a section: a catalogue formula giving minutes, the condition under
// which it counts, and the minutes as last computed. A plain value.
#include <QString>

struct tempi
{
    QString Espressione;      // ESPR: formula of the minutes
    QString Condizione;       // COND: when not empty and it evaluates to 0, the row counts nothing
    QString Testo3;
    int IDSezione = 0;        // kind of the section that owns the row
    double Minuti = 0.0;      // last computed minutes
    int IDCC = 0;             // cost centre; at least 1 in the sheet-metal rows
    int Num1 = 0;
    int Num2 = 0;

    bool operator==(const tempi&) const = default;
};
