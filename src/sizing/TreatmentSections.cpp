#include "sizing/TreatmentSections.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"

namespace {

bool IsHeatingCoil(int kind)
{
    return kind == kCondensingCoil || kind == kHeatingCoil || kind == kElectricCoil;
}

bool IsHumidifier(int kind)
{
    return kind == kSteamHumidifier || kind == kPackHumidifier || kind == kSprayHumidifier;
}

bool IsRecovery(int kind) { return kind == kPlateRecovery || kind == kRotaryRecovery; }

bool IsMixingBox(int kind) { return kind == kMixingBox1 || kind == kMixingBox2 || kind == kMixingBox3; }

int KindAt(const COffer& unit, int index)
{
    const CBaseSect* section = unit.GetSectionAt(index);
    return section ? section->GetKind() : -1;
}

} // namespace

TreatmentSections TreatmentSections::Scan(const COffer& unit)
{
    TreatmentSections found;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (IsMixingBox(KindAt(unit, i)) || IsRecovery(KindAt(unit, i)))
            found.mixingOrRecovery = true;
    // The return part starts at the level-split section (0-based index; -1: no return part).
    const int first = unit.HasReturnPart() ? unit.GetPosRipresa() : 0;
    found.mixingBoxAtReturn = unit.HasReturnPart() && KindAt(unit, first) == kMixingBox3;
    bool afterTreatment = false;
    bool firstHeatingSeen = false;
    for (int i = first; i < unit.GetSectionCount(); ++i) {
        const int kind = KindAt(unit, i);
        if (IsRecovery(kind) && unit.HasReturnPart())
            found.recovery = true;
        if (kind == kCoolingCoil || kind == kEvaporatingCoil) {
            found.cooling = true;
            afterTreatment = true;
        } else if (IsHumidifier(kind)) {
            found.humidifier = true;
            afterTreatment = true;
        } else if (IsHeatingCoil(kind)) {
            (afterTreatment ? found.postHeating : found.preHeating) = true;
            if (!firstHeatingSeen)
                found.heatingPair = IsHeatingCoil(KindAt(unit, i + 1));
            firstHeatingSeen = true;
        }
    }
    return found;
}
