#include "sections/fans/FanSizeInfo.h"

#include "data/CPrezzi.h"

namespace {

constexpr int kSmallEbmImpeller = 630;     // mm: below it an ebm-papst fan stands on its own frame
constexpr int kLowProfile = 65, kHighProfile = 90;   // mm
constexpr int kLargeImpellerOffset = 50;   // mm of mount offset above a 710 mm impeller
constexpr int kHighSupport = 140;          // mm of motor support over a profile above 55 mm
constexpr int kTallProfile = 55;

} // namespace

FanSizeInfo FanSizeInfo::Load(int machineId, int diameter, FanMaker maker, bool plug, int outlet)
{
    FanSizeInfo info;
    if (maker == FanMaker::EbmPapst && diameter < kSmallEbmImpeller) {
        info.mountHeight = info.mountOffset = info.profileHeight = info.supportWidth = info.supportHeight = 0;
        info.railWeightPerMetre = 0.0;
        return info;
    }
    CPrezzi q;
    if (!q.Open(QStringLiteral("SELECT ALTEZZAANTIVIBRANTI, QUOTAANTIVIBRANTI, NUMANTIVIBRANTI, ALTEZZAPROFILO, "
                               "LARGHEZZASUPPORTO, INFO, PESOMETROBASE, ALTEZZASUPPORTO FROM [INFO VENTILATORI] "
                               "WHERE IDTIPOVENT = ?"),
                CPrezzi::Catalogue, {machineId}))
        return info;
    const DbQuery& r = q.Query();
    info.mountHeight = r.GetInt(QStringLiteral("ALTEZZAANTIVIBRANTI"));
    info.mountOffset = r.GetInt(QStringLiteral("QUOTAANTIVIBRANTI"));
    info.mounts = r.GetInt(QStringLiteral("NUMANTIVIBRANTI"));
    info.profileHeight = r.GetInt(QStringLiteral("ALTEZZAPROFILO"));
    info.supportWidth = r.GetInt(QStringLiteral("LARGHEZZASUPPORTO"));
    info.ApplyFanRules(diameter, plug, outlet);
    info.note = r.GetString(QStringLiteral("INFO"));
    info.railWeightPerMetre = r.GetDouble(QStringLiteral("PESOMETROBASE"));
    info.supportHeight = r.GetInt(QStringLiteral("ALTEZZASUPPORTO"));
    return info;
}

void FanSizeInfo::ApplyFanRules(int diameter, bool plug, int outlet)
{
    if (diameter == 710 || diameter == 800 || diameter == 900)
        profileHeight = kLowProfile;
    if (diameter > 710)
        mountOffset = kLargeImpellerOffset;
    if (diameter == 1000)
        profileHeight = outlet == kMotorAtEndOutlet ? kHighProfile : kLowProfile;
    if (plug)
        profileHeight = kHighProfile;
    if (profileHeight > kTallProfile)
        supportWidth = kHighSupport;
}
