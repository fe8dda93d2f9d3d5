#pragma once
// One roof piece of a module (drawing side): its texts and machinings. A plain value.
#include "production/lavPann.h"

#include <QString>
#include <array>
#include <vector>

struct infoCopertura
{
    std::array<QString, 4> texts;
    std::vector<lavPann> machining;
    QString text;

    bool operator==(const infoCopertura&) const = default;
};
