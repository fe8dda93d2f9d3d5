#pragma once
// One line of the unit's panel list: panels of one size, one panel code and one door kind,
// with the walls they are on. A plain value: copies are deep.
#include "production/lavPann.h"
#include "production/panelFace.h"
#include "platform/Currency.h"

#include <QString>
#include <vector>

struct PannelliDim
{
    double x = 0.0;             // panel size, mm (the first panel of the line gives the orientation)
    double y = 0.0;
    int count = 0;              // equal panels
    QString code;               // "%d-%d-%d-%d-%c" (+ "F"), see PanelCode
    int flag = 1;               // 0 for a line the panelisation built (the folder pane marks 0 with "*")
    QString note;
    short bDoor = 0;            // door kind of the line's panels (as svilPann::bDoor)
    Currency price;
    double spessore = 0.0;      // panel-thickness code
    int matInterno = 0;
    int matEsterno = 0;
    int Isolamento = 0;
    double letter = -1.0;       // construction letter index ("A" + value); -1: the unit's SPESPANEST
    std::vector<panelFace> faces;
    std::vector<lavPann> machining;
    std::vector<lavPann> machining2;

    bool operator==(const PannelliDim&) const = default;
};
