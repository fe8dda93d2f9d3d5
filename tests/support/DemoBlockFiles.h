#pragma once
// The demo catalogue's FILEDWG rows (block name, library file, layer), read from the built demo
// archive, and the folder of the demo block libraries (share/cad of the source tree).
#include "data/DrawingFileRow.h"

#include <QString>

#include <vector>

class DemoBlockFiles
{
public:
    DemoBlockFiles();   // reads the rows; Error() says why when there are none

    const std::vector<DrawingFileRow>& Rows() const { return m_rows; }
    const DrawingFileRow* Find(const QString& blockName) const;
    const QString& Error() const { return m_error; }
    static QString Folder();

private:
    std::vector<DrawingFileRow> m_rows;
    QString m_error;
};
