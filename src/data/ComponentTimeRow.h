#pragma once
// One component time of [TEMPI COMPONENTI], found by CODICE (and filtered by cost centre):
// minutes TMIN/TMED/TMAX at the values VMIN/VMED/VMAX.
#include <QString>

class DbQuery;

struct ComponentTimeRow
{
    int IDTEMPICOMP = 0;
    QString CODICE;
    int IDCC = 0;
    double VMIN = 0.0, TMIN = 0.0, VMED = 0.0, TMED = 0.0, VMAX = 0.0, TMAX = 0.0;
    QString ESPR;
    QString COND;
    double MOLT = 1.0;
    double COSTOORA = 0.0;           // euro per hour

    static QString SourceSql();
    static ComponentTimeRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
