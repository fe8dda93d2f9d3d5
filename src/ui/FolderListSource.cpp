#include "ui/FolderListSource.h"

#include "offer/COffer.h"
#include "ui/UnitInfoTexts.h"

namespace FolderListSource {

FolderListInput FromUnit(const COffer& unit)
{
    FolderListInput input;
    input.technicalCompartment = unit.HasTechnicalCompartment();
    for (const UnitInfoTexts::ComboEntry& entry : UnitInfoTexts::ComboEntries(unit, input.currentUnit))
        input.units.push_back(entry.text);
    return input;
}

} // namespace FolderListSource
