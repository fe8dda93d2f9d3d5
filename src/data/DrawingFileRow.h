#pragma once
// One drawing block of FILEDWG: code, drawing file, block name.
#include <QString>

class DbQuery;

struct DrawingFileRow
{
    QString CODICE;
    QString NOMEFILE;
    QString NOMEBLOCCO;

    static QString SourceSql();
    static DrawingFileRow Read(const DbQuery& q);
};
