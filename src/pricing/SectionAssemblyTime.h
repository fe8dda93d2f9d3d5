#pragma once
// Assembly and sheet-metal values of a section kind by face size, from the catalogue table
// [DATISEZIONI]: the first row whose BASE and ALTEZZA are not below the asked size.
// Reads the read-only catalogue session. UI thread only.
class CDatabases;

class SectionAssemblyTime
{
public:
    // Column 1 TEMPOMONTAGGIO, 2 MQCARPENTERIA, 3 to 6 TEMPO1 to TEMPO4 of `sectionKind` (100: the
    // unit as a whole) for `base` x `height` mm; 0 without a row or for another column.
    static double Get(CDatabases& databases, int sectionKind, int column, double base, double height);
};
