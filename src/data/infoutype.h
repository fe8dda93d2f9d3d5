#pragma once
// One unit application of [APPLICAZIONI UTA], as kept for the whole run.
#include <QString>

struct infoutype
{
    int IDTIPO = 0;
    QString text;            // screen text of IDDESCR, "ERR#" when the row names none
    int IDDESCR = 0;         // text id for the screen
    int IDDESCRSTAMPA = 0;   // text id for printing
    quint8 ECODESIGN = 0;    // 0 or 1
    quint8 STAMPADICH = 0;   // 0 or 1
};
