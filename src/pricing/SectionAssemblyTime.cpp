#include "pricing/SectionAssemblyTime.h"

#include "data/CPrezzi.h"

double SectionAssemblyTime::Get(CDatabases& databases, int sectionKind, int column, double base, double height)
{
    if (column < 1 || column > kColumnCount)
        return 0.0;
    return GetAll(databases, sectionKind, base, height)[static_cast<size_t>(column - 1)];
}

SectionAssemblyTime::Values SectionAssemblyTime::GetAll(CDatabases& databases, int sectionKind, double base,
                                                        double height)
{
    Values values{};
    // The smallest size that holds the face: the table's rows come in no fixed order.
    CPrezzi catalogue(databases);
    if (!catalogue.Open(QStringLiteral("SELECT TEMPOMONTAGGIO, MQCARPENTERIA, TEMPO1, TEMPO2, TEMPO3, TEMPO4 "
                                       "FROM [DATISEZIONI] WHERE BASE >= ? AND ALTEZZA >= ? AND IDSEZIONE = ? "
                                       "ORDER BY BASE, ALTEZZA"),
                        CPrezzi::Catalogue, {base, height, sectionKind}))
        return values;
    for (int column = 1; column <= kColumnCount; ++column)
        values[static_cast<size_t>(column - 1)] = catalogue.GetDouble(column);
    return values;
}
