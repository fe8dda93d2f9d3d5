#include "pricing/SectionAssemblyTime.h"

#include "data/CPrezzi.h"

double SectionAssemblyTime::Get(CDatabases& databases, int sectionKind, int column, double base, double height)
{
    if (column < 1 || column > 6)
        return 0.0;
    // The smallest size that holds the face: the table's rows come in no fixed order.
    CPrezzi catalogue(databases);
    if (!catalogue.Open(QStringLiteral("SELECT TEMPOMONTAGGIO, MQCARPENTERIA, TEMPO1, TEMPO2, TEMPO3, TEMPO4 "
                                       "FROM [DATISEZIONI] WHERE BASE >= ? AND ALTEZZA >= ? AND IDSEZIONE = ? "
                                       "ORDER BY BASE, ALTEZZA"),
                        CPrezzi::Catalogue, {base, height, sectionKind}))
        return 0.0;
    return catalogue.GetDouble(column);
}
