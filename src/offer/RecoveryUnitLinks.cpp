#include "offer/RecoveryUnitLinks.h"

#include "offer/COffer.h"
#include "offer/DesignAirState.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <QtGlobal>

namespace {

constexpr int kOpeningAccessory = 227;      // how a section opens towards the deck above it
constexpr int kOpensToTheUpperDeck = 604;

bool IsSingleDamperBox(const CBaseSect* section) { return section && section->GetKind() == kMixingBox1; }

} // namespace

void RecoveryUnitLinks::TakeDesign(COffer& unit, const ISectionUnit::RecoveryDesign& design)
{
    if (unit.IsLoading())
        return;
    DesignAirState winterOutdoor = unit.GetWinterOutdoor();
    DesignAirState winterRoom = unit.GetWinterRecirculated();
    DesignAirState summerOutdoor = unit.GetSummerOutdoor();
    DesignAirState summerRoom = unit.GetSummerRecirculated();
    if (design.takeStates) {
        winterOutdoor.dTemp = design.outdoorTemp;
        winterOutdoor.dHumidity = design.outdoorHumidity;
        winterRoom.dTemp = design.roomTemp;
        winterRoom.dHumidity = design.roomHumidity;
    }
    winterOutdoor.dAirFlow = summerOutdoor.dAirFlow = design.outdoorFlow;
    winterRoom.dAirFlow = summerRoom.dAirFlow = design.recirculatedFlow;
    unit.SetWinterOutdoor(winterOutdoor);
    unit.SetWinterRecirculated(winterRoom);
    unit.SetSummerOutdoor(summerOutdoor);
    unit.SetSummerRecirculated(summerRoom);
    unit.UpdateAirStates();
    unit.InvalidatePrice();
}

bool RecoveryUnitLinks::LinkDampers(COffer& unit, int index)
{
    CBaseSect* run[4];
    for (int i = 0; i < 4; ++i) {
        run[i] = unit.GetSectionAt(index - i);
        if (!run[i])
            return false;
    }
    if (!IsSingleDamperBox(run[1]) || !IsSingleDamperBox(run[3]))
        return false;
    if (run[0]->IsOnTop() && run[1]->IsOnTop() && run[2]->GetAccessoryValue(kOpeningAccessory) == kOpensToTheUpperDeck)
        return false;   // linked already
    run[0]->SetOnTop(true);
    run[1]->SetOnTop(true);
    if (run[2]->SetAccessoryValue(kOpeningAccessory, kOpensToTheUpperDeck) != 0)
        qWarning("Section %d has no value %d of accessory %d.", index - 1, kOpensToTheUpperDeck, kOpeningAccessory);
    unit.CalcLength();
    unit.InvalidatePrice();
    return true;
}
