#include "sections/misc/CFiltriATasca.h"

#include "sections/core/SectionKind.h"

// F7 bags behind a G4 panel prefilter.
CFiltriATasca::CFiltriATasca(ISectionUnit* unit) : CFiltriTascaBase(unit, kBagFilter, kInspectionInFront)
{
    ApplyKind(kBagFilter);
    SetCells(0, 1, -1, -1, 3, 2);
    SetSideWithdrawal(kWithdrawalAccessory, kSideWithdrawal);
    SetSwapsServiceSide();
    SetPrefilter(1, 7, kG4PrefilterDropCurve);
}
