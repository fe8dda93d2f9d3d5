#include "sections/misc/CFiltriACellaTasca.h"

#include "sections/core/SectionKind.h"

// Compact bags behind a G4 panel prefilter.
CFiltriACellaTasca::CFiltriACellaTasca(ISectionUnit* unit) : CFiltriTascaBase(unit, kCellBagFilter, kInspectionInFront)
{
    ApplyKind(kCellBagFilter);
    SetCells(6, 7, -1, -1, 4, 2);
    SetSideWithdrawal(kWithdrawalAccessory, kSideWithdrawal);
    SetSwapsServiceSide();
    SetPrefilter(1, 7, kG4PrefilterDropCurve);
}
