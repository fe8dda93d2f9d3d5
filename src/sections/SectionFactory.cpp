/*
 * Turns a section kind number into a new object of the matching concrete class, handed back as an
 * owning pointer to the common base CBaseSect. One switch makes the choice, and the unit pointer
 * is passed on to whichever constructor is picked. Kinds that share a class also pass their kind
 * along, so the object can tell which of them it stands for.
 */
#include "sections/SectionFactory.h"

#include "sections/core/SectionKind.h"

#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltriACella.h"
#include "sections/misc/CFiltriACellaTasca.h"
#include "sections/misc/CFiltriATasca.h"
#include "sections/misc/CFiltriAssoluti.h"
#include "sections/misc/CFiltriCarboneAttivo.h"
#include "sections/misc/CFiltriElettrostatici.h"
#include "sections/misc/CFiltriRotativi.h"
#include "sections/misc/CGiunzioneSect.h"
#include "sections/misc/CIspezione.h"
#include "sections/misc/CMultizonaSect.h"
#include "sections/misc/CPlenum.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/CTunnelSect.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"

// The caller owns the result and must test it for null before use. Deletion goes through the base
// pointer, so CBaseSect needs a virtual destructor. A new kind needs its own case here, otherwise
// it falls to the default.
std::unique_ptr<CBaseSect> CreateSection(int kind, ISectionUnit* unit)
{
    switch (kind) {
    case kEvaporatingCoil:
        return std::make_unique<CBatteriaEvapSect>(unit);
    case kCondensingCoil:
        return std::make_unique<CBatteriaCondSect>(unit);
    // Cooling and heating coils share one class, and the second argument is what separates them;
    // evaporating, condensing, electric and recovery coils have classes of their own.
    case kCoolingCoil:
        return std::make_unique<CBatteriaSect>(unit, kCoolingCoil);
    case kHeatingCoil:
        return std::make_unique<CBatteriaSect>(unit, kHeatingCoil);
    case kElectricCoil:
        return std::make_unique<CBatteriaElettricaSect>(unit);
    // The three mixing boxes differ only in the kind passed on. Giving two cases the same constant
    // would make their sections indistinguishable by kind.
    case kMixingBox1:
        return std::make_unique<CCamereMiscela>(unit, kMixingBox1);
    case kMixingBox2:
        return std::make_unique<CCamereMiscela>(unit, kMixingBox2);
    case kMixingBox3:
        return std::make_unique<CCamereMiscela>(unit, kMixingBox3);
    case kCarbonFilter:
        return std::make_unique<CFiltriCarboneAttivo>(unit);
    case kCellFilter:
        return std::make_unique<CFiltriACella>(unit);
    case kBagFilter:
        return std::make_unique<CFiltriATasca>(unit);
    case kCellBagFilter:
        return std::make_unique<CFiltriACellaTasca>(unit);
    case kAbsoluteFilter:
        return std::make_unique<CFiltriAssoluti>(unit);
    case kRotaryFilter:
        return std::make_unique<CFiltriRotativi>(unit);
    case kMultizone:
        return std::make_unique<CMultizonaSect>(unit);
    case kPlenum:
        return std::make_unique<CPlenum>(unit, kPlenum);
    case kSteamHumidifier:
        return std::make_unique<CUmidifVapore>(unit);
    case kPackHumidifier:
        return std::make_unique<CUmidifPacco>(unit);
    case kSprayHumidifier:
        return std::make_unique<CUmidifUgelli>(unit);
    case kSilencer:
        return std::make_unique<CSilenziatore>(unit);
    case kFan:
        return std::make_unique<CVentMandata>(unit);
    case kPlateRecovery:
        return std::make_unique<CRecupStaticoSect>(unit);
    case kRotaryRecovery:
        return std::make_unique<CRecupRotativoSect>(unit);
    // Built from the same class as kPlenum above, so the kind argument must stay different in the
    // two cases.
    case kFanPlenum:
        return std::make_unique<CPlenum>(unit, kFanPlenum);
    case kJunction:
        return std::make_unique<CGiunzioneSect>(unit);
    case kInspection:
        return std::make_unique<CIspezione>(unit);
    case kRecoveryCoil:
        return std::make_unique<CBatteriaRecuperoSect>(unit);
    case kElectrostaticFilter:
        return std::make_unique<CFiltriElettrostatici>(unit);
    case kUvTunnel:
        return std::make_unique<CTunnelSect>(unit);
    // A number outside the listed kinds creates nothing and raises no error; the null pointer is
    // the only sign of it.
    default:
        return nullptr;
    }
}
