#include "sections/humidifiers/SteamSheetValues.h"

#include "platform/NumberUtil.h"
#include "sections/core/ISectionUnit.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/core/PrintedWordTexts.h"
#include "sections/humidifiers/HumidifierSheetText.h"

namespace {

using T = HumidifierSheetText;
namespace W = PrintedWordTexts;
constexpr int kFolds = 210;
constexpr int kThreeFolds = 565;
constexpr int kTwoFolds = 564;
constexpr int kLamps = 260, kLampsOn = 694, kMaster = 261, kMasterOn = 696;
constexpr int kStainlessText = 98150;
const T::IdTable kTrayMaterials{{1, 98160}, {2, 98170}, {3, 98150}, {4, 99263}};

QString Blank() { return QString::fromLatin1(T::kBlank); }
QString When(bool condition, const QString& text) { return condition ? text : Blank(); }

int Separator(const CUmidifVapore& s) { return s.GetAccessoryValue(CUmidifVapore::kSeparatorAccessory); }

bool PvcFins(int separator) { return separator == 217 || separator == 568 || separator == 569 || separator == 807; }

// A count as printed; none as no text, so that its row is left out.
QString CountText(int count) { return count > 0 ? QString::number(count) : QString(); }

QString TrayMaterial(const CUmidifVapore& s)
{
    return T::TextOf(kTrayMaterials, static_cast<int>(s.UnitValue("MATBAC", 0.0)));
}

constexpr int kTextDiscountedPrice = 90770;
constexpr int kTextPrice = 90780;

ISectionUnit::QuotationTerms Terms(const CUmidifVapore& s)
{
    return s.GetUnit() ? s.GetUnit()->GetQuotationTerms() : ISectionUnit::QuotationTerms{};
}

// The price caption of the additional high-pressure prices: discounted when the unit has a
// discount.
QString PriceCaption(const ISectionUnit::QuotationTerms& terms)
{
    return When(terms.priced, T::Text(terms.discountPercent > 0.0 ? kTextDiscountedPrice : kTextPrice));
}

// The additional high-pressure prices: the system has none beside its price items, so a priced
// unit shows a zero amount.
QString AdditionalPrices(const ISectionUnit::QuotationTerms& terms)
{
    return When(terms.priced, QStringLiteral("€ %1").arg(FormatCurrency(Currency())));
}

QString ProbeText(const CUmidifVapore& s) { return T::Text(s.GetHighPressureOptions().tipoSonda ? 103500 : 103490); }
QString KitText(const CUmidifVapore& s) { return T::Text(s.GetHighPressureOptions().tipokit ? 103530 : 103520); }

} // namespace

QString SteamSheetValues::Description(const CUmidifVapore& s)
{
    const int separator = Separator(s);
    QString g = T::TextOf({{214, 98165}, {215, 98170}, {216, 98150}, {217, 165970}, {568, 165990}, {569, 165980},
                           {806, 98153}, {807, 165991}},
                          separator);
    // A separator with PVC fins takes at most two folds.
    int folds = s.GetAccessoryValue(kFolds);
    if (PvcFins(separator) && folds == kThreeFolds)
        folds = kTwoFolds;
    const QString e = T::TextOf({{567, 165920}, {564, 165930}, {565, 165940}}, folds);
    const int type = s.Type();
    const QString a = type == CUmidifVapore::kHighPressure ? T::Text(kStainlessText) : TrayMaterial(s);
    if (type == CUmidifVapore::kPrepared)
        return T::Fill(101070, {{"(V1)", e}, {"(V2)", a}, {"(V3)", g}});
    g.prepend(QLatin1Char(' '));
    switch (type) {
    case CUmidifVapore::kMainsSteam:
        return T::Fill(101110, {{"(V1)", QString::number(s.GetSteamFlow(), 'f', 2)}, {"(V2)", g}, {"(V3)", e},
                                {"(V4)", QString::number(s.GetLanceCount() * s.GetDistributorCapacity(), 'f', 1)}});
    case CUmidifVapore::kProducer: {
        const bool several = s.GetUnitCount() > 1;
        return T::Fill(101120,
                       {{"(V7)", T::Text(s.GetVoltage() == CUmidifVapore::k400Volt ? 14646 : 14648)},
                        {"(V1)", several ? QStringLiteral("%1 x %2").arg(s.GetUnitCount()).arg(s.GetProducerOutput())
                                         : QString::number(s.GetProducerOutput())},
                        {"(V2)", T::Text(90375)},
                        {"(V3)", T::TextOf({{0, 101130}, {1, 101140}, {2, 101150}, {3, 101155}}, s.GetControl())},
                        {"(V4)", g},
                        {"(V5)", several ? QStringLiteral("%1 x %2").arg(s.GetUnitCount()).arg(s.GetElectricPower(), 0, 'f', 2)
                                         : QString::number(s.GetElectricPower(), 'f', 2)},
                        {"(V6)", e}});
    }
    case CUmidifVapore::kCompressedAir:
        return T::Fill(101071, {{"(V1)", e}, {"(V2)", a}, {"(V3)", g}});
    case CUmidifVapore::kHighPressure:
        return T::Fill(101072, {{"(V4)", T::Text(166275)}, {"(V5)", T::Text(s.GetHighPressureOptions().tipokit ? 166305 : 166295)}});
    default:
        return T::Fill(100915, {{"(V1)", TrayMaterial(s)}});
    }
}

// The compressed-air and high-pressure codes (21 to 24, 100 to 110).
QString SteamSheetValues::AtomiserValue(const CUmidifVapore& s, int code)
{
    const AtomiserResult& r = s.GetAtomiserResult();
    switch (code) {
    case 21: return QString::number(s.GetHeadCount() * s.GetHeadFlow(), 'f', 2);
    // The water cabinets and heads of an atomising humidifier; a humidifier without any (a steam
    // producer, or a manifold not sized yet) prints no row of them rather than a zero.
    case 22: return CountText(s.GetCabinets230() * 230 + s.GetCabinets60() * 60);
    case 23: return CountText(s.GetHeadCount());
    case 24: return QString::number(s.GetHeadFlow(), 'f', 2);
    case 101: return FormatMinDecimals(2, RoundTo(1, r.efficiency * 100.0));
    case 102: return FormatMinDecimals(2, RoundTo(1, r.waterFlow));
    case 103: return T::Text(166140 + 10 * s.GetHighPressureOptions().ncircuiti);
    case 104: return QString::number(r.nozzles, 'f', 0);
    case 105: return T::Text(166190 + 10 * s.GetHighPressureOptions().portataind);
    case 106: return FormatMinDecimals(1, r.pumpPower);
    case 107: return T::Text(166210 + 10 * s.GetHighPressureOptions().matpompa);
    case 108: return s.GetPowerSupply();
    case 109: return T::Text(166230 + 10 * s.GetHighPressureOptions().smorzpompa);
    case 110:
        if (s.Type() == CUmidifVapore::kHighPressure)
            return T::Fill(100890, {{"(V1)", ProbeText(s)}, {"(V2)", KitText(s)}});
        return r.model;
    default: return r.model;   // 100
    }
}

std::optional<QString> SteamSheetValues::Value(const CUmidifVapore& s, int code)
{
    const int separator = Separator(s);
    if ((code >= 21 && code <= 24) || (code >= 100 && code <= 110))
        return AtomiserValue(s, code);
    switch (code) {
    case 1: return Description(s);
    case 2: return T::Fill(100915, {{"(V1)", TrayMaterial(s)}});
    case 3: return When(s.GetAccessoryValue(kLamps) == kLampsOn, T::Lamps(168160, s.GetSectionLamps()));
    case 4: return When(s.GetAccessoryValue(kMaster) == kMasterOn, T::Text(168030));
    case 5: return When(s.GetAccessoryValue(kLamps) == kLampsOn, T::Text(168250));
    case 6: return When(s.GetAccessoryValue(kMaster) == kMasterOn, T::Text(168260));
    case 401: case 404: return QStringLiteral("(n° %1)").arg(Terms(s).identicalUnits);
    case 402: return PriceCaption(Terms(s));
    case 403: return AdditionalPrices(Terms(s));
    case 405: return When(s.Type() != CUmidifVapore::kHighPressure, T::Text(98240));
    case 550: return ProbeText(s);
    case 560: return KitText(s);
    case 5004: return s.GetBrand() == CUmidifVapore::kListBrand ? QStringLiteral("Carel") : QStringLiteral("Armstrong");
    case 5005:
        return s.GetUnitCount() >= 2 ? QStringLiteral("%1 x %2").arg(s.GetUnitCount()).arg(s.GetProducerCode()) : s.GetProducerCode();
    case 5006: case 5010: return QString::number(s.GetSteamFlow(), 'f', 2);
    case 5007: case 5011: return QStringLiteral("INOX");
    case 5028:
        return T::PrintedWordOf({{214, W::kTextGalvanised}, {215, W::kTextAluminium}, {216, W::kTextStainless}, {217, W::kTextGalvanised}, {568, W::kTextStainless},
                          {569, W::kTextAluminium}, {806, W::kTextStainless316}, {807, W::kTextStainless316}},
                         separator);
    case 5030:
        return T::PrintedWordOf({{214, W::kTextGalvanised}, {215, W::kTextAluminium}, {216, W::kTextStainless}, {217, W::kTextPvc}, {568, W::kTextPvc}, {569, W::kTextPvc},
                          {807, W::kTextPvc}, {806, W::kTextStainless316}},
                         separator);
    case 5032: return T::WordOf({{564, "2"}, {565, "3"}, {567, "1"}}, s.GetAccessoryValue(kFolds));
    default: return std::nullopt;
    }
}
