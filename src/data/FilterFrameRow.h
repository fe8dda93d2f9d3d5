#pragma once
// One filter frame of [TELAI PER FILTRI]: width, height and depth in mm, weight in kg.
#include <QString>
#include <QVariant>

class DbQuery;

struct FilterFrameRow
{
    int IDTELAIO = 0;
    int DIMBTEL = 0;
    int DIMATEL = 0;
    int DIMCTEL = 0;
    QString MATERIALE;
    QString CODICE;
    double PESO = 0.0;
    QString NOMEBLOCCOTEL;
    int IDMATERIALE = 0;

    // The value of a column by name (case-insensitive), invalid for an unknown name; for filters.
    QVariant Column(const QString& name) const;

    static QString SourceSql();
    static FilterFrameRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
