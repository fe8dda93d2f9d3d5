#include "sections/humidifiers/CUmidificatore.h"

CUmidificatore::CUmidificatore(ISectionUnit* unit, int kind) : CBaseSectGrid(unit, kind)
{
    ApplyKind(kind);
}
