#include "sections/fans/FanSizeInfo.h"

#include "data/CPrezzi.h"
#include "platform/DbRow.h"

namespace {

constexpr int kSmallEbmImpeller = 630;     // mm: below it an ebm-papst fan stands on its own frame
constexpr int kLowProfile = 65, kHighProfile = 90;   // mm
constexpr int kLargeImpellerOffset = 50;   // mm of mount offset above a 710 mm impeller
constexpr int kHighSupport = 140;          // mm of motor support over a profile above 55 mm
constexpr int kTallProfile = 55;

// The columns of the size's row, in the order of the InfoColumn places.
enum InfoColumn {
    kMountHeight, kMountOffset, kMounts, kProfileHeight, kSupportWidth, kNote, kRailWeightPerMetre, kSupportHeight
};
const QStringList kInfoNames = {"ALTEZZAANTIVIBRANTI", "QUOTAANTIVIBRANTI", "NUMANTIVIBRANTI", "ALTEZZAPROFILO",
                                "LARGHEZZASUPPORTO", "INFO", "PESOMETROBASE", "ALTEZZASUPPORTO"};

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
    const DbRow r(q.Query(), kInfoNames);
    info.mountHeight = r.GetInt(kMountHeight);
    info.mountOffset = r.GetInt(kMountOffset);
    info.mounts = r.GetInt(kMounts);
    info.profileHeight = r.GetInt(kProfileHeight);
    info.supportWidth = r.GetInt(kSupportWidth);
    info.ApplyFanRules(diameter, plug, outlet);
    info.note = r.GetString(kNote);
    info.railWeightPerMetre = r.GetDouble(kRailWeightPerMetre);
    info.supportHeight = r.GetInt(kSupportHeight);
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
