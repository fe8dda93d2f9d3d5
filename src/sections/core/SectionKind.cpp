#include "sections/core/SectionKind.h"

#include <array>

namespace {

const std::array<SectionKindInfo, 29>& Kinds()
{
    static const std::array<SectionKindInfo, 29> kinds{{
        {kEvaporatingCoil, 10200, 60, QStringLiteral("SEZIONE_BATTERIEEVAP")},
        {kCondensingCoil, 10210, 60, QStringLiteral("SEZIONE_BATTERIECOND")},
        {kCoolingCoil, 10220, 60, QStringLiteral("SEZIONE_BATTERIE")},
        {kHeatingCoil, 10230, 60, QStringLiteral("SEZIONE_BATTERIE")},
        {kElectricCoil, 10240, 60, QStringLiteral("SEZIONE_BATTELETTRICA")},
        {kMixingBox1, 10250, 20, QStringLiteral("SEZIONE_CAMEREMISCELA")},
        {kMixingBox2, 10260, 20, QStringLiteral("SEZIONE_CAMEREMISCELA")},
        {kMixingBox3, 10270, 20, QStringLiteral("SEZIONE_CAMEREMISCELA")},
        {kCarbonFilter, 10280, 50, {}},
        {kCellFilter, 10290, 20, {}},
        {kBagFilter, 10310, 50, {}},
        {kCellBagFilter, 10300, 50, {}},
        {kAbsoluteFilter, 10320, 45, {}},
        {kRotaryFilter, 10330, 50, {}},
        {kMultizone, 10340, 120, QStringLiteral("SEZIONE_MULTIZONA")},
        {kPlenum, 10350, 40, {}},
        {kSteamHumidifier, 10360, 20, QStringLiteral("SEZIONE_UMIDVAPORE")},
        {kPackHumidifier, 10370, 20, QStringLiteral("SEZIONE_UMIDVAPORE")},
        {kSprayHumidifier, 10380, 20, QStringLiteral("SEZIONE_UMIDVAPORE")},
        {kSilencer, 10390, 40, {}},
        {kFan, 10400, 120, QStringLiteral("SEZIONE_VENTILATORI")},
        {kPlateRecovery, 10410, 130, QStringLiteral("SEZIONE_RECUP_STATICO")},
        {kRotaryRecovery, 10415, 100, QStringLiteral("SEZIONE_RECUP_ROTATIVO")},
        {kFanPlenum, 10355, 40, {}},
        {kJunction, 10420, 20, {}},
        {kInspection, 10430, 40, {}},
        {kRecoveryCoil, 10440, 60, QStringLiteral("SEZIONE_BATTERIERECUPERO")},
        {kElectrostaticFilter, 10446, 50, {}},
        {kUvTunnel, 10445, 60, {}},
    }};
    return kinds;
}

} // namespace

const SectionKindInfo* FindSectionKind(int kind)
{
    for (const SectionKindInfo& info : Kinds()) {
        if (info.kind == kind)
            return &info;
    }
    return nullptr;
}
