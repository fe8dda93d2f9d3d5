/*
 * Turns a numeric code into the text printed for a plate section. Value asks four lookups in turn,
 * one switch each, and passes on the first answer. The figures come from the section's inputs and
 * from one solution record that holds the design, summer and frost results together; wording comes
 * from the print language by text number. Two kinds of "nothing" must be kept apart: a blank
 * string is an answer that prints as empty, while nullopt hands the code on to the next lookup and
 * in the end to the caller. Nothing is stored between calls.
 */
#include "sections/recovery/PlateDescriptionCodes.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "platform/TextUtil.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTextPlates = 100280;          // "(V1)": the plates' material
constexpr int kTextCoatedPlates = 98187;
constexpr int kTextAluminium = 98170;
constexpr int kTextDripTray = 100915;        // "(V1)": the tray's material
constexpr std::array<int, 4> kTrayMaterials{98160, 98170, 98150, 99263};
constexpr int kTextBypass = 20570;
constexpr int kTextOtherBypass = 27571;
constexpr int kTrayAccessory = 153;
constexpr int kNoTray = 395;
constexpr int kTextInclinedTray = 102420;
constexpr int kTextTrayWithDrain = 12845;
constexpr int kTextTray = 102430;
constexpr int kInclinedTray = 396;
constexpr int kTrayWithDrain = 720;
constexpr int kSealedConstruction = 235;     // accessory 88
constexpr int kTextSealed = 12080;
constexpr int kTextFrostOnset = 97116;
constexpr int kTextBypassAgainstFrost = 97117;
constexpr int kTextBypassFlow = 97118;
constexpr int kTextPieces = 80181;
constexpr int kTextBypassDampers = 65525;
constexpr double kNoFrost = -90.0;   // °C: the engine's frost onset below this means none
constexpr int kTextOutdoorSide = 14706;      // the side that condenses
constexpr int kTextExhaustSide = 14707;
constexpr double kSmallestCondensate = 0.05;   // kg/h: less prints as none

QString Min2(double v) { return FormatMinDecimals(2, v); }
QString Whole(double v) { return QString::asprintf("%.0f", v); }
// RoundTo settles the value first and the 'f' format then keeps the decimals fixed, so 85 at one
// decimal prints as "85.0". Whole leaves its rounding to printf instead.
QString Rounded(int decimals, double v) { return QString::number(RoundTo(decimals, v), 'f', decimals); }

} // namespace

QString PlateDescriptionCodes::Text(int textId) const { return g_PrintLanguage.GetText(textId); }

QString PlateDescriptionCodes::TextWith(int textId, const QString& value) const
{
    // The replacement works on a local string, so the text held by the print language keeps its
    // marker for the next call.
    QString text = Text(textId);
    ReplaceFirst(text, QStringLiteral("(V1)"), value);
    return text;
}

std::optional<QString> PlateDescriptionCodes::Value(int code) const
{
    // The test is whether the optional holds a value, not whether the string has content: a blank
    // " " ends the search here. The four lookups share no code at present, so their order does not
    // matter; a code added to two of them would be answered by the earlier one.
    if (auto v = DesignValue(code))
        return v;
    if (auto v = SummerValue(code))
        return v;
    if (auto v = FrostValue(code))
        return v;
    return PackValue(code);
}

std::optional<QString> PlateDescriptionCodes::DesignValue(int code) const
{
    const RecoveryInputs& in = m_plate.GetInputs();
    const PlateExchangerSolution& w = m_plate.GetWinterResult();
    switch (code) {
    case 2: return Whole(in.PORTESTERNA);
    case 3: return Min2(in.TEMPESTERNA);
    case 4: return Whole(in.URESTERNA);
    case 5: return Min2(w.rTESTERNA);
    case 6: return QString::number(w.rDPESTERNA);
    case 7: return Min2(w.rPOTENZA);
    case 8: return Whole(in.PORTESPULSA);
    case 9: return Min2(in.TEMPESPULSA);
    case 10: return Whole(in.URESPULSA);
    case 11: return Min2(w.rTESPULSA);
    case 12: return QString::number(w.rDPESPULSA);
    case 13: return Rounded(0, w.rRENDIMENTO);
    case 130: return Rounded(0, w.Aux1);
    // The one Ecodesign figure (balanced dry flows at 5 °C / 25 °C) that the description and the
    // unit's Ecodesign check use too.
    case 131: return Rounded(1, m_plate.GetEcodesignEfficiency());
    case 150: return Rounded(0, w.rRAPPTEMP);
    case 601: return Whole(w.EcoPressureDropOutdoor);
    case 602: return Whole(w.EcoPressureDropExhaust);
    case 1500: return Rounded(0, w.Aux2);
    case 1563: return Rounded(1, w.Aux8 * 1000.0);   // the engine keeps the channel in m; printed in mm
    // Aux5 is handed over as the exhaust side's condensate at the design state; the summer codes
    // have named fields for both sides.
    case kDesignCondensateSide: return CondensateSide(w.OutdoorCondensate, w.Aux5);
    case kDesignCondensate: return CondensateAmount(w.OutdoorCondensate, w.Aux5);
    default: return std::nullopt;
    }
}

std::optional<QString> PlateDescriptionCodes::SummerValue(int code) const
{
    const RecoveryInputs& in = m_plate.GetInputs();
    // The summer figures are fields of this same record, despite the getter's name; there is no
    // separate summer solution to fetch.
    const PlateExchangerSolution& w = m_plate.GetWinterResult();
    switch (code) {
    case 52: return Min2(in.TEMPESTE);
    case 53: return Whole(in.UMESTE);
    // Computed summer figures are cut to two decimals before Min2 formats them, while the entered
    // temperatures go to it as they are.
    case 54: return Min2(RoundTo(2, w.SummerSupplyTemperature));
    case 55: return QString::number(w.SummerOutdoorPressureDrop);
    case 56: return Min2(RoundTo(2, w.SummerPower));
    case 57: return Min2(in.TEMPESTR);
    case 58: return Whole(in.UMESTR);
    case 59: return Min2(RoundTo(2, w.SummerExhaustTemperature));
    case 60: return QString::number(w.SummerExhaustPressureDrop);
    case 61: return Rounded(0, w.SummerEfficiency);
    // The part after the slash is fixed text and not a result: 73.4 prints as "73.4 / 0".
    case 133: return Rounded(1, w.EcoEfficiencyAlt) + QStringLiteral(" / 0");
    case 151: return Rounded(0, w.SummerTemperatureRatio);
    case 611: return Rounded(0, w.SummerAux1);
    case 1511: return Rounded(0, w.SummerAux2);
    case kSummerCondensateSide: return CondensateSide(w.SummerOutdoorCondensate, w.SummerExhaustCondensate);
    case kSummerCondensate: return CondensateAmount(w.SummerOutdoorCondensate, w.SummerExhaustCondensate);
    default: return std::nullopt;
    }
}

QString PlateDescriptionCodes::CondensateSide(double outdoor, double exhaust) const
{
    if (outdoor >= kSmallestCondensate)
        return Text(kTextOutdoorSide);
    // Below the threshold on both sides the answer is a blank, not nullopt, so the code still
    // counts as answered.
    return exhaust >= kSmallestCondensate ? Text(kTextExhaustSide) : QStringLiteral(" ");
}

QString PlateDescriptionCodes::CondensateAmount(double outdoor, double exhaust)
{
    const double water = std::max(outdoor, exhaust);
    // The threshold is applied before rounding: 0.04 kg/h prints as "0" and not as "0.0", and 1.26
    // prints as "1.3".
    return water >= kSmallestCondensate ? Rounded(1, water) : QStringLiteral("0");
}

std::optional<QString> PlateDescriptionCodes::FrostValue(int code) const
{
    // 123 lies inside the range but has no figure here, so it is passed on. This guard is also
    // what lets the default branch below stand for 128 alone; widening the range without adding a
    // case would print a flow unit for the new code.
    if (code < 119 || code > 128 || code == 123)
        return std::nullopt;
    const PlateExchangerSolution& w = m_plate.GetWinterResult();
    // The comparison is strict, so an onset of exactly -90 counts as no frost. With -12.3, codes
    // 119 to 121 give the text, "-12.3" and "°C".
    const bool frost = w.Aux4 > kNoFrost;
    const bool bypass = m_plate.GetAccessoryValue(CRecupStaticoSect::kBypassAccessory) != CRecupStaticoSect::kNoBypassValue;
    // The onset is printed with or without a by-pass; the by-pass temperature and flow need both
    // the onset and a by-pass. Text, number and unit are separate codes that share one condition,
    // so a line goes blank as a whole.
    const bool byPassFigures = frost && bypass;
    const QString blank = QStringLiteral(" ");
    switch (code) {
    case 119: return frost ? Text(kTextFrostOnset) : blank;
    case 120: return frost ? Rounded(1, w.Aux4) : blank;
    case 121: return frost ? QStringLiteral("°C") : blank;
    case 122: return byPassFigures ? Text(kTextBypassAgainstFrost) : blank;
    case 124: return byPassFigures ? Rounded(1, w.Aux7) : blank;
    case 125: return byPassFigures ? QStringLiteral("°C") : blank;
    case 126: return byPassFigures ? Text(kTextBypassFlow) : blank;
    case 127: return byPassFigures ? Rounded(0, w.Aux6) : blank;
    default: return byPassFigures ? QStringLiteral("m³/h") : blank;   // 128
    }
}

std::optional<QString> PlateDescriptionCodes::PackValue(int code) const
{
    const PlateExchangerSolution& w = m_plate.GetWinterResult();
    const QString blank = QStringLiteral(" ");
    switch (code) {
    case 1:
        return TextWith(kTextPlates, Text(m_plate.GetAccessoryValue(CRecupStaticoSect::kPlateAccessory) ==
                                                  CRecupStaticoSect::kCoatedPlates
                                              ? kTextCoatedPlates
                                              : kTextAluminium));
    case 14: {
        const int material = m_plate.TrayMaterial();
        // Materials count from 1 and the array from 0, so 1 takes the first text and 4 the last.
        // Checking the range first keeps 0, 5 or a negative value from indexing outside the array.
        if (material < 1 || material > static_cast<int>(kTrayMaterials.size()))
            return blank;
        return TextWith(kTextDripTray, Text(kTrayMaterials[static_cast<size_t>(material - 1)]));
    }
    case 15: {
        const int bypass = m_plate.GetAccessoryValue(CRecupStaticoSect::kBypassAccessory);
        if (bypass == CRecupStaticoSect::kNoBypassValue)
            return blank;
        // Each value other than "none" and kBypassValue gets the second text, so a newly added
        // by-pass value would print as that one.
        return Text(bypass == CRecupStaticoSect::kBypassValue ? kTextBypass : kTextOtherBypass);
    }
    case 17:
        return w.rCODICE;
    case 18: {
        const int tray = m_plate.GetAccessoryValue(kTrayAccessory);
        if (tray == kNoTray)
            return blank;
        // A tray value that is neither of the two special ones falls to the plain tray text;
        // kNoTray has already left above.
        return Text(tray == kInclinedTray ? kTextInclinedTray : tray == kTrayWithDrain ? kTextTrayWithDrain : kTextTray);
    }
    case 19: case 20: case 21: case 22:
        // These codes are answered with a blank on purpose of the contract: nullopt would let the
        // common recovery codes fill them in.
        return blank;
    case 43:
        return m_plate.GetAccessoryValue(CRecupStaticoSect::kConstructionAccessory) == kSealedConstruction
                   ? Text(kTextSealed)
                   : blank;
    case 236:
        return QStringLiteral("%1 %2").arg(Text(kTextPieces)).arg(w.PieceCount);
    case 417:
        return m_plate.HasDamperBypass() ? Text(kTextBypassDampers) : blank;
    default:
        return std::nullopt;
    }
}
