#include "data/DrawingFileRow.h"

#include "platform/DbQuery.h"

QString DrawingFileRow::SourceSql()
{
    return QStringLiteral("SELECT CODICE, NOMEFILE, NOMEBLOCCO, LAYER FROM FILEDWG ORDER BY IDFILEDWG");
}

DrawingFileRow DrawingFileRow::Read(const DbQuery& q)
{
    return DrawingFileRow{q.GetString("CODICE"), q.GetString("NOMEFILE"), q.GetString("NOMEBLOCCO"), q.GetString("LAYER")};
}
