#include "sections/humidifiers/HumidifierShortText.h"

#include "data/CLanguage.h"
#include "platform/TextUtil.h"
#include "sections/core/CBaseSect.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <QHash>

namespace {

constexpr int kTextWithSeparator = 102400;
constexpr int kSteamSeparatorAccessory = 80;
constexpr int kPackSeparatorAccessory = 68;
constexpr int kNozzleSeparatorAccessory = 73;
constexpr int kPackWithoutSeparator = 187;       // the pack's separator line names none
constexpr int kTextPackWithoutSeparator = 100210;
constexpr int kTextPack = 102270;
constexpr int kTextPackSecondPump = 102275;
constexpr int kTextPackFirstPump = 102280;
constexpr int kPackFirstPumpValue = 180;
constexpr int kPackSecondPumpValue = 634;
constexpr int kTextNozzles = 102250;
constexpr int kTextNozzlesWithPump = 102260;

QString Text(int id) { return id > 0 ? g_PrintLanguage.GetText(id) : QString(); }

// "with drop eliminator (V1)" with the material text of the separator value chosen.
QString SeparatorLine(const CBaseSect& section, int accessory, const QHash<int, int>& materials)
{
    QString line = Text(kTextWithSeparator);
    ReplaceFirst(line, QStringLiteral("(V1)"), Text(materials.value(section.GetAccessoryValue(accessory), 0)));
    return line;
}

} // namespace

QStringList HumidifierShortText::Steam(const CBaseSect& section, int type)
{
    static const QHash<int, int> types{{CUmidifVapore::kPrepared, 102230}, {CUmidifVapore::kMainsSteam, 101160},
                                       {CUmidifVapore::kProducer, 102240}, {CUmidifVapore::kCompressedAir, 102242},
                                       {CUmidifVapore::kHighPressure, 102241}};
    static const QHash<int, int> materials{{214, 98165}, {215, 98170}, {216, 98150}, {217, 98180}};
    QStringList lines;
    if (types.contains(type))
        lines << Text(types.value(type));
    lines << SeparatorLine(section, kSteamSeparatorAccessory, materials);
    return lines;
}

QStringList HumidifierShortText::Pack(const CBaseSect& section)
{
    static const QHash<int, int> materials{{184, 98165}, {185, 98170}, {186, 98150}};
    const int pump = section.GetAccessoryValue(CUmidifPacco::kPumpAccessory);
    const int kindText = pump == kPackFirstPumpValue ? kTextPackFirstPump
                         : pump == kPackSecondPumpValue ? kTextPackSecondPump
                                                        : kTextPack;
    const bool thick = section.GetAccessoryValue(CUmidifPacco::kDepthAccessory) == CUmidifPacco::kThickPack;
    QString separator = SeparatorLine(section, kPackSeparatorAccessory, materials);
    if (section.GetAccessoryValue(kPackSeparatorAccessory) == kPackWithoutSeparator) {
        separator = Text(kTextPackWithoutSeparator);
        ReplaceFirst(separator, QStringLiteral("(V1)"), QString());
    }
    return {Text(kindText) + (thick ? QStringLiteral(" 200 mm") : QStringLiteral(" 100 mm")), separator};
}

QStringList HumidifierShortText::Nozzles(const CBaseSect& section)
{
    static const QHash<int, int> materials{{197, 98165}, {198, 98170}, {199, 98150}, {200, 98180}};
    const bool pump = section.GetAccessoryValue(CUmidifUgelli::kPumpAccessory) == CUmidifUgelli::kWithPump;
    return {Text(pump ? kTextNozzlesWithPump : kTextNozzles), SeparatorLine(section, kNozzleSeparatorAccessory, materials)};
}
