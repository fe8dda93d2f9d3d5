#include "production/ModuleShift.h"

#include "offer/COffer.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

std::vector<double> ModuleShift::Shifted(const std::vector<Place>& places, int edited, int firstSplit,
                                         double shortening, int count)
{
    std::vector<double> x;
    for (const Place& p : places)
        x.push_back(p.x);
    if (edited < 0 || edited >= static_cast<int>(places.size()))
        return x;
    const Place& s = places[static_cast<size_t>(edited)];
    const int start = edited < firstSplit ? 0 : edited + 1;
    const bool atSplit = edited == firstSplit;
    for (int m = start; m < count && m < static_cast<int>(places.size()); ++m) {
        const Place& p = places[static_cast<size_t>(m)];
        if (s.upper && start == 0) {
            // the upper line runs from the far end: the modules up to the edited one follow it
            if (m <= edited && p.upper)
                x[static_cast<size_t>(m)] += shortening;
            continue;
        }
        const bool sameLine = p.upper == s.upper;
        const bool stays = sameLine || atSplit ? start > 0 && (m < firstSplit || p.x <= s.x) : start > 0;
        const bool continuesSplit = atSplit && start >= 1 && m > firstSplit && p.split && p.continuation >= 1;
        const bool beforeOnLowerLine = start == 0 && !s.upper && !p.upper && m <= edited;
        if (!stays && !continuesSplit && !beforeOnLowerLine)
            x[static_cast<size_t>(m)] -= shortening;
    }
    return x;
}

std::vector<ModuleShift::Place> ModuleShift::PlacesOf(const UnitProductionData& data)
{
    std::vector<Place> places;
    for (const infoPannelliSezione& module : data.modules)
        places.push_back({module.startX, module.upperLine, module.splitFlag, module.piece});
    return places;
}

int ModuleShift::FirstSplit(const COffer& unit, const UnitProductionData& data)
{
    const int junction = unit.GetPosRipresa();
    if (junction < 0 || unit.GetGeometry().IsStacked())
        return -1;
    const CBaseSect* atJunction = unit.GetSectionAt(junction);
    const int kind = atJunction ? atJunction->GetKind() : -1;
    const DeckIndices& decks = unit.GetGeometry().GetDeckIndices();
    const bool upperSections = decks.S.firstUpper >= 0 || decks.R.firstUpper >= 0;
    if (upperSections && kind != kMixingBox3 && kind != kPlateRecovery && kind != kRotaryRecovery)
        return -1;
    for (size_t m = 0; m < data.modules.size(); ++m)
        if (data.modules[m].splitFlag)
            return static_cast<int>(m);
    return -1;
}
