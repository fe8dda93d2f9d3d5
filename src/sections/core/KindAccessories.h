#pragma once
// The accessories a section kind offers, as a new section of that kind starts with them: each
// accessory with its default value chosen, the data of every value and its text id. Found from
// the accessory rows of the catalogue answering on the thread, once per kind, and kept (per
// thread) while that catalogue holds the same rows: a load, a reload or a copy of the rows gives
// them a new identity, and everything kept is found again. Every section of a kind then shares
// the same maps (implicitly shared: a section that changes a choice copies its own first)
// instead of building and freeing maps of its own with each section of each unit.
#include "sections/core/CAccessorioInfo.h"
#include "sections/core/CValAccessorioInfo.h"

#include <QHash>

struct KindAccessories
{
    QHash<int, CAccessorioInfo> accessories;   // by IDAccessorio, the default value chosen
    QHash<int, CValAccessorioInfo> values;     // by IDValAccessorio
    QHash<int, int> valueTexts;                // IDValAccessorio -> text id

    // Those of section kind `kind` (the accessory kind a section reads them under).
    static KindAccessories Of(int kind);
};
