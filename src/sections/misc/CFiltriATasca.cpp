#include "sections/misc/CFiltriATasca.h"

#include "sections/core/SectionKind.h"

// F7 bags behind a G4 panel prefilter.
CFiltriATasca::CFiltriATasca(ISectionUnit* unit) : CFiltri(unit, kBagFilter, kInspectionInFront)
{
    ApplyKind(kBagFilter);
    SetCells(0, 1, -1, -1, 3, 2);
    SetSideWithdrawal(kWithdrawalAccessory, kSideWithdrawal);
    SetPrefilter(1, 7, kG4PrefilterDropCurve);
}
