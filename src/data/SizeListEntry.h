#pragma once
// A size offered by the size list: the catalogue row and its face velocity at the design flow.
#include "data/MachineSizeRow.h"

struct SizeListEntry
{
    MachineSizeRow size;
    double velocity = 0.0;   // m/s through the inner face A x B
};
