#pragma once
// One row of a section's accessory grid: the accessory, how its value is chosen (a list of
// value texts, or a check box with an "on" and an "off" value), the value shown and the mark
// that greys it out. A plain value.
#include <QString>
#include <vector>

struct AccessoryGridRow
{
    struct Choice
    {
        int valueId = -1;
        QString text;
    };

    int accessoryId = 0;
    int type = 0;               // 1: check box
    int mark = 0;               // 0 free; else the accessory whose choice disabled the row (1: disabled by the catalogue)
    int valueId = -1;           // the value shown
    int onValue = -1;           // check box: value of the ticked state
    int offValue = -1;          // check box: value of the cleared state
    std::vector<Choice> choices;

    bool IsCheckBox() const { return type == 1; }
    bool IsMarked() const { return mark > 0; }
};
