#pragma once
// Assembly and sheet-metal values of a section kind by face size, from the catalogue table
// [DATISEZIONI]: the first row whose BASE and ALTEZZA are not below the asked size.
// Reads the read-only catalogue session. UI thread only.
#include <array>

class CDatabases;

class SectionAssemblyTime
{
public:
    static constexpr int kColumnCount = 6;
    using Values = std::array<double, kColumnCount>;

    // Column 1 TEMPOMONTAGGIO, 2 MQCARPENTERIA, 3 to 6 TEMPO1 to TEMPO4 of `sectionKind` (100: the
    // unit as a whole) for `base` x `height` mm; 0 without a row or for another column.
    static double Get(CDatabases& databases, int sectionKind, int column, double base, double height);
    // The six columns of that row in one read (column n at index n - 1); zeros without a row.
    static Values GetAll(CDatabases& databases, int sectionKind, double base, double height);
};
