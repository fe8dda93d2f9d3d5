#include "sections/coils/CoilDescriptionValues.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilQuotationText.h"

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

} // namespace

std::optional<QString> CoilDescriptionValues::Value(const CBatteriaSect& coil, int code)
{
    if (const auto check = CheckAnswers().constFind(code); check != CheckAnswers().constEnd())
        return coil.Row().VERIFICA != 0 ? std::optional<QString>((*check)(coil)) : std::nullopt;
    const auto it = Answers().constFind(code);
    if (it == Answers().constEnd())
        return std::nullopt;
    return (*it)(coil);
}
