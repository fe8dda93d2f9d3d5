#pragma once
// One line of a profile list of the unit: in the cut list one piece length of a profile kind
// and code with its piece count; in the quantity summary the summed quantity of a kind and code
// (mm of profile, or m² of panel for kind 4). A plain value.
#include "production/profModulo.h"
#include "platform/Currency.h"

#include <QString>
#include <vector>

struct ProfiliDim
{
    // Kinds of line.
    static constexpr int kFrame = 1;
    static constexpr int kJoint = 65;
    static constexpr int kOmega = 3;        // + 10 x the omega's kind: 3, 13, 23
    static constexpr int kPanelArea = 4;

    double total = 0.0;         // cut list: piece length, mm; summary: summed quantity
    int count = 0;              // pieces
    int kind = -1;
    QString code;               // component code, or the panel code for kind 4
    QString text;
    Currency price;
    Currency price2;
    std::vector<profModulo> modules;

    bool operator==(const ProfiliDim&) const = default;
};
