#pragma once
// One active filter cell of INFOFILTRI with the frame it names ([TELAI PER FILTRI], left
// joined: a cell without a frame has IDDIMTELAIO 0 and no frame values). Sizes in mm.
#include "data/FilterFrameRow.h"

#include <QString>
#include <QVariant>
#include <optional>

class DbQuery;

struct FilterCellRow
{
    int IDFILTRO = 0;
    int TIPO = 0;
    int EFFICIENZA = 0;
    int DIMB = 0;                        // width
    int DIMA = 0;                        // height
    int DIMC = 0;                        // depth
    int IDDIMTELAIO = 0;                 // 0: no frame
    int PORTATA = 0;                     // nominal flow of one cell, m3/h
    double PESO = 0.0;                   // kg
    QString CODICEPREZZO;
    QString NOMEBLOCCO;
    std::optional<FilterFrameRow> frame;

    // The value of a cell column or, for the frame's names, of its frame (case-insensitive);
    // an invalid value for an unknown name, a null one for frame columns of a cell without frame.
    QVariant Column(const QString& name) const;

    static QString SourceSql();
    static QStringList SourceTables();
    static FilterCellRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
