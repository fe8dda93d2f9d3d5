#include "sections/core/SectionFactory.h"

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
    case 1:
        return std::make_unique<CBatteriaEvapSect>(offer);
    case 2:
        return std::make_unique<CBatteriaCondSect>(offer);
    case 3:
        return std::make_unique<CBatteriaSect>(offer, 3);
    case 4:
        return std::make_unique<CBatteriaSect>(offer, 4);
    case 5:
        return std::make_unique<CBatteriaElettricaSect>(offer);
    case 6:
        return std::make_unique<CCamereMiscela>(offer, 6);
    case 7:
        return std::make_unique<CCamereMiscela>(offer, 7);
    case 8:
        return std::make_unique<CCamereMiscela>(offer, 8);
    case 9:
        return std::make_unique<CFiltriCarboneAttivo>(offer);
    case 10:
        return std::make_unique<CFiltriACella>(offer);
    case 11:
        return std::make_unique<CFiltriATasca>(offer);
    case 12:
        return std::make_unique<CFiltriACellaTasca>(offer);
    case 13:
        return std::make_unique<CFiltriAssoluti>(offer);
    case 14:
        return std::make_unique<CFiltriRotativi>(offer);
    case 15:
        return std::make_unique<CMultizonaSect>(offer);
    case 16:
        return std::make_unique<CPlenum>(offer, 16);
    case 17:
        return std::make_unique<CUmidifVapore>(offer);
    case 18:
        return std::make_unique<CUmidifPacco>(offer);
    case 19:
        return std::make_unique<CUmidifUgelli>(offer);
    case 20:
        return std::make_unique<CSilenziatore>(offer);
    case 21:
        return std::make_unique<CVentMandata>(offer);
    case 22:
        return std::make_unique<CRecupStaticoSect>(offer);
    case 23:
        return std::make_unique<CRecupRotativoSect>(offer);
    case 24:
        return std::make_unique<CPlenum>(offer, 24);
    case 25:
        return std::make_unique<CGiunzioneSect>(offer);
    case 26:
        return std::make_unique<CIspezione>(offer);
    case 29:
        return std::make_unique<CBatteriaRecuperoSect>(offer);
    case 31:
        return std::make_unique<CFiltriElettrostatici>(offer);
    case 38:
        return std::make_unique<CTunnelSect>(offer);
    default:
        return nullptr;
    }
}
