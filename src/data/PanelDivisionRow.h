#pragma once
// One panel division (omega profile) of [INFO DIVISIONI PANNELLI], in the order section kind,
// [ORDER]: face code, position ("-1", "-2", a value or "=formula"), condition, orientation
// (1 horizontal), length and height formulas.
#include <QString>

class DbQuery;

struct PanelDivisionRow
{
    int IDSEZIONE = 0;
    double FACCIA = 0.0;
    QString POSIZIONE;
    QString CONDIZIONE;
    int ORDER = 0;
    int ORIZZONTALE = 0;
    QString LUNGHEZZA;
    QString ALTEZZA;
    int TIPOPROFILO = 0;
    QString NOTE;

    static QString SourceSql();
    static PanelDivisionRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
