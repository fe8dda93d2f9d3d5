#include "sections/core/SectionFactory.h"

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

std::unique_ptr<CBaseSect> CreateSection(int kind, COffer* offer)
{
    switch (kind) {
    case kEvaporatingCoil:
        return std::make_unique<CBatteriaEvapSect>(offer);
    case kCondensingCoil:
        return std::make_unique<CBatteriaCondSect>(offer);
    case kCoolingCoil:
        return std::make_unique<CBatteriaSect>(offer, kCoolingCoil);
    case kHeatingCoil:
        return std::make_unique<CBatteriaSect>(offer, kHeatingCoil);
    case kElectricCoil:
        return std::make_unique<CBatteriaElettricaSect>(offer);
    case kMixingBox1:
        return std::make_unique<CCamereMiscela>(offer, kMixingBox1);
    case kMixingBox2:
        return std::make_unique<CCamereMiscela>(offer, kMixingBox2);
    case kMixingBox3:
        return std::make_unique<CCamereMiscela>(offer, kMixingBox3);
    case kCarbonFilter:
        return std::make_unique<CFiltriCarboneAttivo>(offer);
    case kCellFilter:
        return std::make_unique<CFiltriACella>(offer);
    case kBagFilter:
        return std::make_unique<CFiltriATasca>(offer);
    case kCellBagFilter:
        return std::make_unique<CFiltriACellaTasca>(offer);
    case kAbsoluteFilter:
        return std::make_unique<CFiltriAssoluti>(offer);
    case kRotaryFilter:
        return std::make_unique<CFiltriRotativi>(offer);
    case kMultizone:
        return std::make_unique<CMultizonaSect>(offer);
    case kPlenum:
        return std::make_unique<CPlenum>(offer, kPlenum);
    case kSteamHumidifier:
        return std::make_unique<CUmidifVapore>(offer);
    case kPackHumidifier:
        return std::make_unique<CUmidifPacco>(offer);
    case kSprayHumidifier:
        return std::make_unique<CUmidifUgelli>(offer);
    case kSilencer:
        return std::make_unique<CSilenziatore>(offer);
    case kFan:
        return std::make_unique<CVentMandata>(offer);
    case kPlateRecovery:
        return std::make_unique<CRecupStaticoSect>(offer);
    case kRotaryRecovery:
        return std::make_unique<CRecupRotativoSect>(offer);
    case kFanPlenum:
        return std::make_unique<CPlenum>(offer, kFanPlenum);
    case kJunction:
        return std::make_unique<CGiunzioneSect>(offer);
    case kInspection:
        return std::make_unique<CIspezione>(offer);
    case kRecoveryCoil:
        return std::make_unique<CBatteriaRecuperoSect>(offer);
    case kElectrostaticFilter:
        return std::make_unique<CFiltriElettrostatici>(offer);
    case kUvTunnel:
        return std::make_unique<CTunnelSect>(offer);
    default:
        return nullptr;
    }
}
