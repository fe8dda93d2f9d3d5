#pragma once
// A layer of a drawing: its name, colour (the drawing programs' colour index, 7 = white on
// black, black on paper), line type and whether it is hidden (written "off"). A plain value.
#include <QString>

struct CadLayer
{
    QString name;
    int colour = 7;
    QString lineType = QStringLiteral("CONTINUOUS");
    bool hidden = false;
};
