#include "sections/coils/CoilDescriptionValues.h"

#include "data/CLanguage.h"
#include "sections/core/PrintedWordTexts.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilKindPolicy.h"
#include "sections/coils/CoilQuotationText.h"
#include "sections/core/SectionKind.h"

#include <QHash>
#include <functional>

namespace {

constexpr double kKcalPerKw = 860.0;
constexpr int kTextWater = 47340;
constexpr int kTextThermostat = 90890;
constexpr int kTextCooling = 98010;
constexpr int kTextHeating = 98000;

constexpr int kTextCheckSummer = 92320;
constexpr int kTextCheckWinter = 92310;

using Answer = std::function<QString(const CBatteriaSect&)>;

constexpr int kCondensateCode = 5033;   // kg/h of condensate a cooling coil drains
constexpr int kLiquidDropLimitCode = 5034;   // kPa the liquid-side drop may reach, circuits chosen automatically
constexpr int kTextLimitExceeded = 169393;

// The largest liquid-side drop the automatic circuits were chosen for, and a warning when the
// rated drop exceeds it; empty when the circuits were set by hand or the coil is not rated.
QString LiquidDropLimit(const CBatteriaSect& c)
{
    const CoilSectionRow& r = c.Row();
    const CoilKindPolicy* policy = c.GetPolicy();
    if (r.TipoCircuiti != 0 || r.CIRCUITIDPMAX <= 0.0 || !c.IsRated() || (policy && policy->IsTwoPhase()))
        return QString();
    const QString limit = FormatMinDecimals(1, r.CIRCUITIDPMAX);
    return r.DpLiq > r.CIRCUITIDPMAX ? limit + QStringLiteral(" - ") + g_PrintLanguage.GetText(kTextLimitExceeded) : limit;
}

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

const QHash<int, Answer>& Answers()
{
    static const QHash<int, Answer> answers{
        {1, [](const CBatteriaSect& c) { return CoilGeometryLists::GeometryName(c.Row().TipoBatt); }},
        {2, [](const CBatteriaSect& c) { return FormatMinDecimals(1, c.Row().PassoAlette); }},
        {3, [](const CBatteriaSect& c) { return Fixed(c.Row().Superficie, 0); }},
        {4, [](const CBatteriaSect& c) { return FormatMinDecimals(1, c.Row().Potenza / kKcalPerKw); }},
        {5, [](const CBatteriaSect& c) { return FormatMinDecimals(1, c.Row().Tgin); }},
        {6, [](const CBatteriaSect& c) { return FormatMinDecimals(1, c.Row().Tgout); }},
        {7, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().Velgas); }},
        {8, [](const CBatteriaSect& c) { return Fixed(c.Row().DpAir, 0); }},
        {10, [](const CBatteriaSect& c) { return QString::number(c.Row().Ranghi); }},
        {11, [](const CBatteriaSect& c) { return c.Row().COLLIN.size() < 2 ? QString() : c.Row().COLLIN.chopped(1); }},
        {12, [](const CBatteriaSect& c) { return QString::number(c.Row().NCircuiti); }},
        {13, [](const CBatteriaSect& c) {
             return FormatMinDecimals(2, c.Row().Tlin) + QLatin1Char('/') + FormatMinDecimals(2, c.Row().TLOUT1);
         }},
        {14, [](const CBatteriaSect& c) { return Fixed(c.Row().PortataLiq, 0); }},
        {31, [](const CBatteriaSect& c) { return Fixed(c.Row().PortataLiq, 0); }},
        {15, [](const CBatteriaSect& c) { return c.Row().PercGlicole == 0.0 ? QString() : Fixed(c.Row().PercGlicole, 0); }},
        {16, [](const CBatteriaSect& c) { return Fixed(c.Row().Velliq, 2); }},
        {17, [](const CBatteriaSect& c) { return FormatMinDecimals(1, c.Row().DpLiq); }},
        {21, [](const CBatteriaSect& c) { return Fixed(c.Row().UMGIN1, 0); }},
        {22, [](const CBatteriaSect& c) { return Fixed(c.Row().Umgout, 0); }},
        {26, [](const CBatteriaSect& c) { return c.Product().COLLOUT; }},
        {27, [](const CBatteriaSect& c) { return Fixed(c.Row().RappST, 2); }},
        {28, [](const CBatteriaSect& c) { return Fixed(c.Product().VolumeInterno * 1000.0, 1); }},
        {995, [](const CBatteriaSect& c) { return Fixed(c.Product().VolumeInterno * 1000.0, 1); }},
        {32, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().DpLiq); }},
        {33, [](const CBatteriaSect& c) {
             const QString water = g_PrintLanguage.GetText(kTextWater);
             return c.Row().PercGlicole == 0.0 ? water
                                               : water + QStringLiteral(" + Glic. %1%").arg(Fixed(c.Row().PercGlicole, 0));
         }},
        {34, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.GetAirFlow()); }},
        {35, [](const CBatteriaSect& c) { return c.GetDesignationPart(false); }},
        {36, [](const CBatteriaSect& c) { return c.GetDesignationPart(true); }},
        {38, [](const CBatteriaSect& c) {
             return g_PrintLanguage.GetText(c.GetMode() == CBatteriaSect::kCoolingMode ? kTextCooling : kTextHeating);
         }},
        {101, [](const CBatteriaSect& c) {
             return c.Row().TERMOSTATO != 0 ? g_PrintLanguage.GetText(kTextThermostat) : QStringLiteral(" ");
         }},
        {131, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().Tlin); }},
        {132, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().TLOUT1); }},
        {888, [](const CBatteriaSect& c) { return Fixed(c.Product().DpAirSecco, 0); }},
        {996, [](const CBatteriaSect& c) { return FormatMinDecimals(1, c.Row().Potenza / kKcalPerKw * c.Row().RappST); }},
        {5098, [](const CBatteriaSect& c) { return QString::number(c.Row().Spessore); }},
        {5099, [](const CBatteriaSect& c) {
             return QStringLiteral("%1x%2").arg(Fixed(c.Product().LunghezzaAlettata, 0), Fixed(c.Product().AltezzaAlettata, 0));
         }},
        {103, [](const CBatteriaSect& c) { return CoilQuotationText::TubeLine(c); }},
        {5031, [](const CBatteriaSect& c) { return QStringLiteral("%1 mm").arg(Fixed(c.GetHeight(), 0)); }},
        {5032, [](const CBatteriaSect&) { return QStringLiteral("1"); }},
        {kCondensateCode, [](const CBatteriaSect& c) { return FormatMinDecimals(1, c.Row().Condensa); }},
        {kLiquidDropLimitCode, LiquidDropLimit},
    };
    return answers;
}

// The codes of the check point, which give a value only once the check has been rated.
const QHash<int, Answer>& CheckAnswers()
{
    static const QHash<int, Answer> answers{
        {200, [](const CBatteriaSect& c) {
             return g_PrintLanguage.GetText(c.CheckSeason() == TreatmentAir::Season::Summer ? kTextCheckSummer
                                                                                             : kTextCheckWinter);
         }},
        {201, [](const CBatteriaSect&) { return g_PrintLanguage.GetText(92060); }},
        {202, [](const CBatteriaSect&) { return g_PrintLanguage.GetText(92190); }},
        {203, [](const CBatteriaSect&) { return g_PrintLanguage.GetText(92050); }},
        {204, [](const CBatteriaSect&) { return g_PrintLanguage.GetText(92070); }},
        {205, [](const CBatteriaSect&) { return g_PrintLanguage.GetText(92200); }},
        {206, [](const CBatteriaSect&) { return g_PrintLanguage.GetText(92140); }},
        {210, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().TGINVER); }},
        {211, [](const CBatteriaSect& c) { return Fixed(c.Row().UMGINVER, 0); }},
        {212, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().POTENZAVER / kKcalPerKw); }},
        {213, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().TGOUTVER); }},
        {214, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().UMGOUTVER); }},
        {215, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().TLINVER); }},
        {216, [](const CBatteriaSect& c) { return FormatMinDecimals(2, c.Row().TLOUTVER); }},
        {217, [](const CBatteriaSect& c) { return FormatMinDecimals(0, c.GetCheckLiquidFlow()); }},
    };
    return answers;
}

QString PrintText(int id) { return g_PrintLanguage.GetText(id); }

QString TextOf(const QHash<int, int>& texts, int code)
{
    const auto it = texts.constFind(code);
    return it == texts.constEnd() ? QString() : PrintText(it.value());
}

// Rule T: the tube and fin materials, "Cu0.4/Al 0.15".
QString TubeAndFin(const CBatteriaSect& c)
{
    static const QStringList fins{QStringLiteral("Al"), QStringLiteral("AlPr"), QStringLiteral("Cu"), QStringLiteral("CuSn")};
    const CoilSectionRow& r = c.Row();
    const int finCode = r.TipoAletta >= 4 && r.TipoAletta <= 7 ? r.TipoAletta - 4 : r.TipoAletta;
    const QString fin = finCode >= 0 && finCode < fins.size() ? fins[finCode] : QString();
    QString format;
    if (r.MARCA == 2) {
        format = QStringLiteral("Cu/%1");
    } else if (r.TipoBatt == CoilGeometryLists::kP3012) {
        format = r.TipoTubo == 2 ? QStringLiteral("Cu0.40/%1") : r.TipoTubo == 3 ? QStringLiteral("Cu0.60/%1") : QStringLiteral("Cu0.35/%1");
    } else if (r.TipoTubo >= 1 && r.TipoTubo <= 3) {
        format = QStringList{QStringLiteral("Cu0.4/%1"), QStringLiteral("Cu0.75/%1"), QStringLiteral("Cu1.00/%1")}[r.TipoTubo - 1];
    } else if (r.TipoBatt != CoilGeometryLists::kP30) {
        const bool stainless = r.TipoTubo == 5 || (r.TipoTubo == 4 && c.GetKind() == kEvaporatingCoil);
        format = stainless ? QStringLiteral("Inox304 1.0/%1") : QStringLiteral("Fe1.5/%1");
    }
    QString value = format.isEmpty() ? QString() : format.arg(fin);
    if (c.Product().SpessoreAletta > 0.12)
        value += QStringLiteral(" %1").arg(c.Product().SpessoreAletta, 0, 'f', 2);
    return value;
}

// Rule D: the drop eliminator, its material and bends; a single blank without one.
QString DropEliminator(const CBatteriaSect& c)
{
    static const QHash<int, int> materials{{1, 165970}, {2, 98150}, {4, 98170}, {6, 165990}, {16, 98152}, {17, 98181}};
    const CoilSectionRow& r = c.Row();
    if (r.Separatore == 0)
        return QStringLiteral(" ");
    QString text = r.PIEGHE == 1 ? PrintText(100810) : PrintText(100811).replace(QStringLiteral("(V1)"), QString::number(r.PIEGHE));
    return text.replace(QStringLiteral("(V10)"), TextOf(materials, r.Separatore));
}

QString EliminatorFrame(int separator)
{
    switch (separator) {
    case 1: case 4: return PrintText(PrintedWordTexts::kTextAluminium);
    case 2: case 6: return PrintText(PrintedWordTexts::kTextStainless);
    case 16: case 17: return QStringLiteral("Inox316");
    default: return QString();
    }
}

QString EliminatorBlades(int separator)
{
    switch (separator) {
    case 1: case 6: return QStringLiteral("PVC");
    case 2: return PrintText(PrintedWordTexts::kTextStainless);
    case 4: return PrintText(PrintedWordTexts::kTextAluminium);
    case 16: case 17: return QStringLiteral("Inox316");
    default: return QString();
    }
}

// The lamp, master-stick and material codes, and those that give a value only on a condition
// (no value, the template's text stays, when it fails).
const QHash<int, std::function<std::optional<QString>(const CBatteriaSect&)>>& ConditionalAnswers()
{
    using Value = std::optional<QString>;
    static const QHash<int, std::function<Value(const CBatteriaSect&)>> answers{
        {0, [](const CBatteriaSect& c) -> Value { return TubeAndFin(c); }},
        {9, [](const CBatteriaSect&) -> Value { return PrintText(97130); }},
        {20, [](const CBatteriaSect&) -> Value { return PrintText(100510); }},
        {23, [](const CBatteriaSect&) -> Value { return PrintText(100190); }},
        {24, [](const CBatteriaSect&) -> Value { return PrintText(100520); }},
        {25, [](const CBatteriaSect& c) -> Value {
             const double face = c.Row().ALT * c.Row().BASE / 1.0e6;
             return face > 0.0 ? Fixed(c.GetAirFlow() / face / 3600.0, 2) : Value{};
         }},
        {100, [](const CBatteriaSect& c) -> Value { return DropEliminator(c); }},
        {102, [](const CBatteriaSect& c) -> Value {
             static const QHash<int, int> pans{{1, 98160}, {2, 98170}, {3, 98150}, {4, 99263}};
             if (c.GetMode() != CBatteriaSect::kCoolingMode)
                 return std::nullopt;
             return PrintText(100910).replace(QStringLiteral("(V1)"), TextOf(pans, c.DrainPanMaterial()));
         }},
        {104, [](const CBatteriaSect& c) -> Value {
             static const QHash<int, int> frames{{0, 47736}, {1, 47737}, {2, 47738}, {3, 47734}};
             return TextOf(frames, c.Row().MATTELAIO);
         }},
        {105, [](const CBatteriaSect& c) -> Value {
             return QStringLiteral("%1 %2 mm").arg(PrintText(167860), FormatMinDecimals(0, c.Row().Spessore));
         }},
        {180, [](const CBatteriaSect& c) -> Value { return c.Row().PREDISP != 0 ? Value(PrintText(102165)) : std::nullopt; }},
        {218, [](const CBatteriaSect& c) -> Value {
             if (c.Row().SEZGER == 0)
                 return std::nullopt;
             const GermicidalLamp& lamp = c.GetLamp();
             return PrintText(168020)
                 .replace(QStringLiteral("(V1)"), QString::number(lamp.count))
                 .replace(QStringLiteral("(V2)"), lamp.code)
                 .replace(QStringLiteral("(V3)"), Fixed(lamp.size1, 0))
                 .replace(QStringLiteral("(V4)"), Fixed(lamp.size2, 0));
         }},
        {219, [](const CBatteriaSect& c) -> Value { return c.Row().MASTERSTICK != 0 ? Value(PrintText(168030)) : std::nullopt; }},
        {220, [](const CBatteriaSect& c) -> Value { return c.Row().SEZGER != 0 ? Value(PrintText(168250)) : std::nullopt; }},
        {221, [](const CBatteriaSect& c) -> Value { return c.Row().MASTERSTICK != 0 ? Value(PrintText(168260)) : std::nullopt; }},
        {222, [](const CBatteriaSect& c) -> Value { return CoilQuotationText::FinDescription(c); }},
        {5028, [](const CBatteriaSect& c) -> Value { return EliminatorFrame(c.Row().Separatore); }},
        {5029, [](const CBatteriaSect& c) -> Value { return c.GetDropEliminatorText(); }},
        {5030, [](const CBatteriaSect& c) -> Value { return EliminatorBlades(c.Row().Separatore); }},
        {6025, [](const CBatteriaSect& c) -> Value {
             const double drop = c.DropEliminatorPressureDrop();
             if (!c.IsEuroventUnit() || drop <= 0.0)
                 return std::nullopt;
             return PrintText(23697).replace(QStringLiteral("(V1)"), QString::number(RoundTo(1, drop), 'f', 1));
         }},
    };
    return answers;
}

} // namespace

std::optional<QString> CoilDescriptionValues::Value(const CBatteriaSect& coil, int code)
{
    if (const auto check = CheckAnswers().constFind(code); check != CheckAnswers().constEnd())
        return coil.Row().VERIFICA != 0 ? std::optional<QString>((*check)(coil)) : std::nullopt;
    if (const auto conditional = ConditionalAnswers().constFind(code); conditional != ConditionalAnswers().constEnd())
        return (*conditional)(coil);
    const auto it = Answers().constFind(code);
    if (it == Answers().constEnd())
        return std::nullopt;
    return (*it)(coil);
}
