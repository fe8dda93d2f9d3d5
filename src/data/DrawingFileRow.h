#pragma once
// One drawing block of FILEDWG: code, block library file (in the drawing folder), block name,
// and the layer its references go on (empty: the layer the drawing gives).
#include <QString>

class DbQuery;

struct DrawingFileRow
{
    QString CODICE;
    QString NOMEFILE;
    QString NOMEBLOCCO;
    QString LAYER;

    static QString SourceSql();
    static DrawingFileRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
