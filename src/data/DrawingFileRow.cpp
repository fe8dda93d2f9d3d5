#include "data/DrawingFileRow.h"

#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

QString DrawingFileRow::SourceSql()
{
    return QStringLiteral("SELECT CODICE, NOMEFILE, NOMEBLOCCO, LAYER FROM FILEDWG ORDER BY IDFILEDWG");
}

DrawingFileRow DrawingFileRow::Read(const DbQuery& q)
{
    return DrawingFileRow{q.GetString("CODICE"), q.GetString("NOMEFILE"), q.GetString("NOMEBLOCCO"), q.GetString("LAYER")};
}

void DrawingFileRow::OwnTexts() { ::OwnTexts(CODICE, NOMEFILE, NOMEBLOCCO, LAYER); }
