#include "sections/humidifiers/AdiabaticSheetValues.h"

#include "sections/core/ISectionUnit.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/core/PrintedWordTexts.h"
#include "sections/humidifiers/HumidifierSheetText.h"

namespace {

using T = HumidifierSheetText;
namespace W = PrintedWordTexts;
constexpr int kLargeSize = 20;                 // sizes above it take two pumps
// Germicidal lamps: accessory and the value that fits them, in the section, its master and basin.
constexpr int kPackLamps = 254, kPackLampsOn = 682, kPackMaster = 255, kPackMasterOn = 684;
constexpr int kNozzleLamps = 256, kNozzleLampsOn = 686, kNozzleMaster = 257, kNozzleMasterOn = 688;
constexpr int kBasinLamps = 258, kBasinLampsOn = 690, kBasinWiring = 259, kBasinWiringOn = 692;
const QString kSupply = QStringLiteral("400V/3/50Hz");

// The tray material of the unit (MATBAC) and the texts of both kinds' separator materials.
const T::IdTable kTrayMaterials{{1, 98160}, {2, 98170}, {3, 98150}, {4, 99263}};

QString Blank() { return QString::fromLatin1(T::kBlank); }
QString When(bool condition, const QString& text) { return condition ? text : Blank(); }

// --- evaporative pack ---------------------------------------------------------------------

constexpr int kPackSeparator = 68;
constexpr int kPackFolds = 207;
constexpr int kPackMaterial = 290;
constexpr int kGroupA = 790;
constexpr int kNoSeparatorFolds = 624;
constexpr int kFirstPump = 180;
constexpr int kSecondPump = 634;

QString PackDescription(const CUmidifPacco& s, bool thick)
{
    const int pump = s.GetAccessoryValue(CUmidifPacco::kPumpAccessory);
    const bool groupA = s.GetAccessoryValue(kPackMaterial) == kGroupA;
    const int id = pump == kFirstPump ? (groupA ? 100170 : 100171)
                   : pump == kSecondPump ? (groupA ? 100175 : 100176)
                                         : (groupA ? 100180 : 100181);
    const QString band = groupA ? (thick ? QStringLiteral("85-90%") : QStringLiteral("65-70%"))
                                : (thick ? QStringLiteral("85-92%") : QStringLiteral("64-77%"));
    return T::Fill(id, {{"(V2)", band}, {"(V1)", thick ? QStringLiteral("200") : QStringLiteral("100")},
                        {"(V3)", T::TextOf({{1, 90390}, {2, 90370}, {3, 90380}, {4, 90375}, {8, 90402}},
                                           static_cast<int>(s.UnitValue("MATINT", 0.0)))}});
}

QString PackSeparator(const CUmidifPacco& s)
{
    if (s.GetAccessoryValue(kPackFolds) == kNoSeparatorFolds)
        return Blank();
    return T::Fill(100205, {{"(V1)", T::TextOf({{184, 98165}, {185, 98170}, {186, 98150}, {187, 165970}, {547, 165990},
                                                {548, 165980}, {809, 98153}, {810, 165991}},
                                               s.GetAccessoryValue(kPackSeparator))},
                            {"(V2)", T::TextOf({{553, 165930}, {554, 165940}, {556, 165920}}, s.GetAccessoryValue(kPackFolds))}});
}

// --- spray nozzles ------------------------------------------------------------------------

constexpr int kNozzleSeparator = 73;
constexpr int kNozzleFolds = 203;
constexpr int kPumpWording = 236;
constexpr int kStainlessTray = 3;

QString NozzleDescription(const CUmidifUgelli& s, bool doubleSpray)
{
    const bool pump = s.GetAccessoryValue(CUmidifUgelli::kPumpAccessory) == CUmidifUgelli::kWithPump;
    const QString pumpText = T::Fill(pump ? (doubleSpray ? 100973 : 100972) : 100971,
                                     {{"(V1)", T::TextOf({{627, 100976}, {628, 100977}}, s.GetAccessoryValue(kPumpWording))}});
    const int id = static_cast<int>(s.UnitValue("MATBAC", 0.0)) == kStainlessTray ? 100975 : 100970;
    return T::Fill(id, {{"(V1)", T::TextOf({{CUmidifUgelli::kSingleSpray, 99030}, {CUmidifUgelli::kDoubleSpray, 99040},
                                            {CUmidifUgelli::kSingleSprayPump, 99035}},
                                           s.GetAccessoryValue(CUmidifUgelli::kSprayAccessory))},
                        {"(V2)", pumpText},
                        {"(V3)", T::TextOf({{197, 98165}, {198, 98170}, {199, 98150}, {200, 165970}, {538, 165990},
                                            {539, 165980}, {811, 98153}, {812, 165991}},
                                           s.GetAccessoryValue(kNozzleSeparator))},
                        {"(V4)", T::TextOf({{540, 165920}, {541, 165930}, {542, 165940}, {544, 165960}},
                                           s.GetAccessoryValue(kNozzleFolds))}});
}

// The basin lamps' wiring lines (codes 7 and 8) by the number of basin lamps.
QString BasinLines(const CUmidifUgelli& s, bool second)
{
    const bool basin = s.GetAccessoryValue(kBasinWiring) == kBasinWiringOn && s.GetAccessoryValue(kBasinLamps) == kBasinLampsOn;
    if (!basin)
        return Blank();
    const int n = s.GetBasinLamps().count;
    const int id = second ? T::IdOf({{5, 168120}, {6, 168120}, {7, 168130}}, n)
                          : T::IdOf({{1, 168110}, {2, 168120}, {3, 168130}, {5, 168130}, {4, 168140}, {6, 168140},
                                     {7, 168140}, {8, 168150}},
                                    n);
    return id > 0 ? T::Text(id) : Blank();
}

} // namespace

std::optional<QString> AdiabaticSheetValues::Pack(const CUmidifPacco& s, int code)
{
    const bool thick = s.GetAccessoryValue(CUmidifPacco::kDepthAccessory) == CUmidifPacco::kThickPack;
    const bool lamps = s.GetAccessoryValue(kPackLamps) == kPackLampsOn;
    const bool master = s.GetAccessoryValue(kPackMaster) == kPackMasterOn;
    const int separator = s.GetAccessoryValue(kPackSeparator);
    switch (code) {
    case 1: return PackDescription(s, thick);
    case 2: return PackSeparator(s);
    case 3: return T::Fill(100910, {{"(V1)", T::TextOf(kTrayMaterials, static_cast<int>(s.UnitValue("MATBAC", 0.0)))}});
    case 6: case 7: case 8: case 9: return Blank();
    case 10: {
        if (s.GetAccessoryValue(CUmidifPacco::kPumpAccessory) == CUmidifPacco::kNoPump)
            return Blank();
        const bool large = s.GetUnit() && s.GetUnit()->GetMachineId() > kLargeSize;
        return T::Fill(large ? 167640 : 167630, {{"(V1)", T::Text(167650)}}) + QLatin1Char(' ') + kSupply;
    }
    case 11: return When(lamps, T::Lamps(168020, s.GetSectionLamps()));
    case 12: return When(master, T::Text(168030));
    case 13: return When(lamps, T::Text(168250));
    case 14: return When(master, T::Text(168260));
    case 5012: return T::Text(167650);
    case 5013: return QStringLiteral("2");
    case 5014: return thick ? QStringLiteral("200") : QStringLiteral("100");
    case 5015: return thick ? QStringLiteral("85-90%") : QStringLiteral("65-70%");
    case 5016: return kSupply;
    case 5028:
        return T::PrintedWordOf({{184, W::kTextGalvanised}, {185, W::kTextAluminium}, {186, W::kTextStainless}, {187, W::kTextGalvanised}, {547, W::kTextStainless316},
                          {548, W::kTextAluminium}, {809, W::kTextStainless316}, {810, W::kTextStainless316}},
                         separator);
    case 5030:
        return T::PrintedWordOf({{184, W::kTextGalvanised}, {185, W::kTextAluminium}, {186, W::kTextStainless}, {187, W::kTextPvc}, {547, W::kTextPvc}, {548, W::kTextPvc},
                          {810, W::kTextPvc}, {809, W::kTextStainless316}},
                         separator);
    case 5032: return T::WordOf({{553, "2"}, {554, "3"}, {556, "1"}}, s.GetAccessoryValue(kPackFolds));
    default: return std::nullopt;
    }
}

std::optional<QString> AdiabaticSheetValues::Nozzles(const CUmidifUgelli& s, int code)
{
    const bool doubleSpray = s.GetAccessoryValue(CUmidifUgelli::kSprayAccessory) == CUmidifUgelli::kDoubleSpray;
    const bool noPump = s.GetAccessoryValue(CUmidifUgelli::kPumpAccessory) == CUmidifUgelli::kNoPump;
    const double pumpPower = CUmidifUgelli::PumpPower(s.WaterFlow());
    const bool lamps = s.GetAccessoryValue(kNozzleLamps) == kNozzleLampsOn;
    const bool master = s.GetAccessoryValue(kNozzleMaster) == kNozzleMasterOn;
    const bool basin = s.GetAccessoryValue(kBasinLamps) == kBasinLampsOn;
    const int separator = s.GetAccessoryValue(kNozzleSeparator);
    switch (code) {
    case 1: return NozzleDescription(s, doubleSpray);
    case 2: return When(!noPump, T::Fill(167630, {{"(V1)", QStringLiteral("%1 Kw").arg(pumpPower, 0, 'f', 1)}}));
    case 5000: return When(!noPump, QString::number(pumpPower, 'f', 1));
    case 3:
        return When(lamps, T::Lamps(168090, s.GetSectionLamps()).replace(QLatin1String("(V5)"), T::Text(doubleSpray ? 155297 : 155296)));
    case 4: return When(master, T::Text(168030));
    case 5: return When(basin, T::Lamps(168100, s.GetBasinLamps()));
    case 7: return BasinLines(s, false);
    case 8: return BasinLines(s, true);
    case 9: return When(lamps, T::Text(168250));
    case 10: return When(master, T::Text(168260));
    case 11: return When(basin && s.GetAccessoryValue(kBasinWiring) == kBasinWiringOn, T::Text(168270));
    case 5001: return QStringLiteral("2");
    case 5002:
        return T::PrintedWordOf({{CUmidifUgelli::kSingleSpray, W::kTextSingle}, {CUmidifUgelli::kDoubleSpray, W::kTextDouble},
                          {CUmidifUgelli::kSingleSprayPump, W::kTextSingle}},
                         s.GetAccessoryValue(CUmidifUgelli::kSprayAccessory));
    case 5003: return doubleSpray ? QStringLiteral("90%") : QStringLiteral("75%");
    case 5004: return kSupply;
    case 5028:
        return T::PrintedWordOf({{197, W::kTextGalvanised}, {198, W::kTextAluminium}, {199, W::kTextStainless}, {200, W::kTextGalvanised}, {538, W::kTextStainless316},
                          {539, W::kTextAluminium}, {811, W::kTextStainless316}, {812, W::kTextStainless316}},
                         separator);
    case 5030:
        return T::PrintedWordOf({{197, W::kTextGalvanised}, {198, W::kTextAluminium}, {199, W::kTextStainless}, {200, W::kTextPvc}, {538, W::kTextPvc}, {539, W::kTextPvc},
                          {812, W::kTextPvc}, {811, W::kTextStainless316}},
                         separator);
    case 5032: return QStringLiteral("1");
    case 5050: return T::Text(W::kTextGalvanisedCaps);
    default: return std::nullopt;
    }
}
