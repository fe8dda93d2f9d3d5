#include "sections/fans/ZiehlAbeggSearch.h"

#include "data/CCatalogue.h"
#include "data/StartupTables.h"
#include "makers/fans/FanText.h"
#include "makers/fans/ZiehlAbeggSelector.h"
#include "platform/TextFieldReaders.h"
#include "sections/fans/FanMakerCalls.h"
#include "sections/fans/FanMotorTechnology.h"
#include "sections/core/UnitSizeClass.h"

#include <cmath>
#include <map>
#include <tuple>

namespace {

using FanText::Format;
using Pairs = std::vector<std::pair<std::string, std::string>>;

constexpr int kNominalVoltage = 400;   // V, the supply of the AC and PM passes
constexpr int kEcPass = 1;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr int kMaxWallForFirstPass = 2;

std::string JsonEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Size class 1 and 2 units: how the fans stand in their casings changes what the maker's figures
// give. Class 1 asks the fan for a higher pressure (by the section's flow) and lowers its outlet
// sound by the casing row 211; class 2 asks its plug fans of the EC pass for an extra pressure,
// which it takes off the listed pressures again, raises their power and lowers their outlet sound
// by row 213.
constexpr double kClass1InputFactor = 1.11;
constexpr int kClass1SoundRow = 211, kClass2SoundRow = 213;

double Class1PressureFactor(double flow)
{
    return flow > 3025.0 ? 1.04 : flow > 2980.0 ? 1.045 : 1.055;
}

// Pa the class 2 plug fans of the EC pass are asked for beyond the selection pressure; 0 otherwise.
double Class2Allowance(const FanDutyPoint& duty, int pass)
{
    if (duty.sizeClass != UnitSizeClass::kMedium || !duty.IsPlugFan() || pass != kEcPass)
        return 0.0;
    const double flow = duty.flow;
    if (flow >= 5232.0)
        return 101.0;
    if (flow >= 5128.0)
        return 99.0;
    if (flow >= 4988.0)
        return 93.0;
    return flow >= 4874.0 ? 91.0 : 86.5;
}

double Class2PowerFactor(double flow)
{
    return flow >= 5232.0 ? 1.015 : flow >= 4988.0 ? 1.014 : 1.015;
}

// Pa the maker is asked for.
double AskedPressure(const FanDutyPoint& duty, int pass)
{
    const double pressure = duty.SelectionPressure();
    if (duty.sizeClass == UnitSizeClass::kSmall)
        return pressure * Class1PressureFactor(duty.flow);
    return pressure + Class2Allowance(duty, pass);
}

void LowerOutletSound(FanCandidate& c, int row)
{
    constexpr size_t kFirstBand = 2;   // after the row id and its key
    if (const SectionAttenuationRow* casing = FindSectionAttenuation(row))
        for (size_t i = 0; i < c.octavesOutlet.size(); ++i)
            c.octavesOutlet[i] -= (*casing)[kFirstBand + i];
}

// A mains-motor fan (neither EC nor permanent-magnet) of a unit of size class 1 draws more than
// rated: its input powers are raised.
double Class1InputAllowance(const FanCandidate& c)
{
    const FanMotorTechnology motor = FanMotorTechnology::Of(c);
    return motor.ec || motor.permanentMagnet ? 1.0 : kClass1InputFactor;
}

void CorrectForSizeClass(FanCandidate& c, const FanDutyPoint& duty, int pass)
{
    if (duty.sizeClass == UnitSizeClass::kSmall) {
        LowerOutletSound(c, kClass1SoundRow);
        c.inputAllowance = Class1InputAllowance(c);
    }
    const double allowance = Class2Allowance(duty, pass);
    if (allowance <= 0.0)
        return;
    const double factor = Class2PowerFactor(duty.flow);
    c.shaftPower *= factor;
    c.makerInputPower *= factor;
    c.staticPressure -= allowance;
    c.totalPressure -= allowance;
    LowerOutletSound(c, kClass2SoundRow);
}

Pairs RequestPairs(const FanDutyPoint& duty, int pass, const ZiehlAbeggSearch::Account& account)
{
    const char* ranges[] = {"BR_09|BR_08|BR_85", "BR_01|BR_106", ""};
    const char* technologies[] = {"", "ECblue", "PMblue IE4"};
    const char* designs[] = {"", "GR", "ER"};
    const bool first = pass == 0;
    return {{"cmd", "search"}, {"cmd_param", "0"}, {"spec_products", "PF_50"}, {"language", "DE"},
            {"current_phase", first ? "3" : ""}, {"voltage", first ? "400" : ""}, {"nominal_frequency", "50"},
            {"username", account.username}, {"password", account.password}, {"product_range", ranges[pass]},
            {"article_no", ""}, {"qv", Format("%.0f", duty.FlowPerFan())},
            {"psf", Format("%.0f", AskedPressure(duty, pass))}, {"search_tolerance", "0"},
            {"air_density", Format("%.3f", duty.Density())}, {"ambient_temperature", Format("%.0f", duty.temperature)},
            {"motor_safety_margin", Format("%.0f", std::max(0.0, duty.motorMargin))},
            {"motor_technology", technologies[pass]}, {"product_design", designs[pass]},
            {"installation_height_mm", Format("%.0f", duty.partHeight)},
            {"installation_width_mm", Format("%.0f", duty.partWidth)}, {"fan_type", first ? "ER" : ""},
            {"insert_nominal_values", "true"}, {"full_octave_band", "true"}, {"insert_motor_data", "true"}};
}

bool IsFlag(const std::string& key)
{
    return key == "insert_nominal_values" || key == "full_octave_band" || key == "insert_motor_data";
}

// The value text of `key` in one answer object; "TYPE" is searched with its leading quote, so
// that no longer key ending in TYPE answers for it, and the two electrical values are taken only
// where the key is whole up to its ":".
QString Text(const QString& object, const char* key)
{
    const QString k = QLatin1String(key);
    if (k == QLatin1String("TYPE"))
        return JsonGetValue(object, QLatin1Char('"') + k);
    if (k == QLatin1String("ZA_I") || k == QLatin1String("ZA_U"))
        return JsonGetValue(object, k, QStringLiteral(":"));
    return JsonGetValue(object, k);
}

double Value(const QString& object, const char* key)
{
    return FanText::Number(Text(object, key).toStdString()).value_or(0.0);
}

double Either(const QString& object, const char* key, const char* fallback)
{
    const double first = Value(object, key);
    return first != 0.0 ? first : Value(object, fallback);
}

bool ReadBands(const QString& object, const char* key, FanSound::Bands& bands)
{
    const std::vector<std::string> fields = FanText::Split(Text(object, key).toStdString(), ',');
    if (fields.size() != bands.size())
        return false;
    for (size_t i = 0; i < bands.size(); ++i) {
        const auto n = FanText::Number(fields[i]);
        if (!n)
            return false;
        bands[i] = *n;
    }
    return true;
}

// The supply of the fan at the duty point and its motor's ratings. The operating frequency is
// the first pass's (the AC motors on a converter); the EC passes run without one.
void ReadSupply(const QString& o, int pass, FanSupply& s)
{
    s.phases = Value(o, "CURRENT_PHASE");
    s.nominalVoltage = Value(o, "NOMINAL_VOLTAGE");
    s.ratedVoltage = Value(o, "ZA_UN");
    s.voltage = Value(o, "ZA_U");
    s.current = Value(o, "ZA_I");
    s.nominalCurrent = Either(o, "NOMINAL_CURRENT", "MAX_CURRENT");
    s.maxCurrent = Either(o, "MAX_CURRENT", "NOMINAL_CURRENT");
    s.frequency = pass == 0 ? Value(o, "ZA_FBP") : 0.0;
    s.maxFrequency = Value(o, "MAX_FREQUENCY");
    s.minTemperature = Value(o, "MIN_TEMPERATURE_C");
    s.maxTemperature = Value(o, "MAX_TEMPERATURE_C");
    s.motorSpeed = Value(o, "NOMINAL_SPEED");
    s.motorMaxSpeed = Value(o, "ZA_NMAX");
}

std::optional<FanCandidate> ReadFan(const QString& o, const FanDutyPoint& duty, int pass,
                                    const ZiehlAbeggSearch::PriceCheck& priced)
{
    if (!priced(Text(o, "ARTICLE_NO")))
        return std::nullopt;
    if (o.contains(QLatin1String("ERROR_JSON")) || Text(o, "IS_VALID") != QLatin1String("1"))
        return std::nullopt;
    FanCandidate c;
    c.maker = FanMaker::ZiehlAbegg;
    c.article = Text(o, "ARTICLE_NO");
    c.designation = Text(o, "TYPE");
    c.series = c.designation.left(2);
    c.diameter = static_cast<int>(Value(o, "ZA_BG"));
    c.speed = Value(o, "ZA_N");
    c.maxSpeed = Value(o, "ZA_NMAX");
    c.flow = duty.FlowPerFan();
    const bool systemValues = pass != 0 || Value(o, "ZA_ETASF_L") == 0.0;
    c.staticEfficiency = systemValues ? Value(o, "ZA_ETASF_SYS") : Value(o, "ZA_ETASF_L");
    c.shaftPower = Value(o, "ZA_PL") / kWattsPerKilowatt;
    c.makerInputPower = Value(o, "ZA_PSYS") / kWattsPerKilowatt;
    c.totalPressure = Value(o, "ZA_PF");
    c.dynamicPressure = Value(o, "ZA_PD");
    c.staticPressure = c.totalPressure - c.dynamicPressure;
    c.tipSpeed = Value(o, "CALC_N_RATED") / 10.0;
    c.lwaOutlet = Value(o, "ZA_LWA6");
    c.lwaInlet = Value(o, "ZA_LWA5");
    c.motorPower = Either(o, "POWER_INPUT_KW", "POWER_OUTPUT_KW");
    c.motorEfficiency = Either(o, "NOMINAL_IECMOTOR_EFFICIENCY", "ZA_ETAF_SYS_MAINS_OPERATED");
    c.kFactor = Value(o, "KFACTOR");
    c.nozzlePressure = Value(o, "CALC_NOZZLE_PRESSURE");
    ReadSupply(o, pass, c.supply);
    c.width = static_cast<int>(Value(o, "INSTALLATION_WIDTH_MM"));
    c.height = static_cast<int>(Value(o, "INSTALLATION_HEIGHT_MM"));
    c.length = static_cast<int>(Value(o, "INSTALLATION_LENGTH_MM"));
    c.weight = Value(o, "ZA_WEIGHT");
    c.erpYear = FanCandidate::ErpYearOf(Text(o, "ERP_CLASS"));
    const bool runs = c.speed > 0.0 && c.flow > 0.0 && (c.maxSpeed <= 0.0 || c.speed <= c.maxSpeed);
    // A fan without a nozzle factor is kept: the factor gives only the nozzle pressure.
    const bool complete = c.motorEfficiency > 0.0 && !c.article.isEmpty()
        && ReadBands(o, "CALC_LW6_OKT", c.octavesOutlet) && ReadBands(o, "CALC_LW5_OKT", c.octavesInlet);
    const bool voltageFits = pass == kEcPass || static_cast<int>(c.supply.ratedVoltage) == kNominalVoltage;
    const bool sizeFits = c.diameter > 0 && c.diameter <= ZiehlAbeggSearch::kMaxDiameter;
    // The first pass lists the AC motors: an article of another motor line ("P") is not its.
    const bool passFits = pass != 0 || !c.article.contains(QLatin1Char('P'));
    if (!runs || !complete || !voltageFits || !sizeFits || !passFits)
        return std::nullopt;
    CorrectForSizeClass(c, duty, pass);
    return c;
}

// Of the fans of one pass alike (size, type family, range voltage, "A4" motor line), the one with
// the smallest motor, in the place of the first of them; a later one of the same motor or larger
// is dropped.
void KeepSmallestOfAlike(std::vector<FanCandidate>& fans)
{
    using Key = std::tuple<int, QString, int, bool>;
    std::map<Key, size_t> kept;
    std::vector<FanCandidate> out;
    for (const FanCandidate& fan : fans) {
        const Key key{fan.diameter, fan.designation.left(2), static_cast<int>(fan.supply.ratedVoltage),
                      fan.article.contains(QLatin1String("A4"))};
        const auto it = kept.find(key);
        if (it == kept.end()) {
            kept.emplace(key, out.size());
            out.push_back(fan);
        } else if (fan.motorPower < out[it->second].motorPower) {
            out[it->second] = fan;
        }
    }
    fans = std::move(out);
}

} // namespace

ZiehlAbeggSearch::Account ZiehlAbeggSearch::Account::FromEnvironment()
{
    return {qEnvironmentVariable("OVU_ZA_USERNAME").toStdString(), qEnvironmentVariable("OVU_ZA_PASSWORD").toStdString()};
}

std::string ZiehlAbeggSearch::BuildRequest(const FanDutyPoint& duty, int pass, const Account& account)
{
    const std::string tabs(7, '\t');
    std::string r = "{";
    bool firstPair = true;
    for (const auto& [key, value] : RequestPairs(duty, pass, account)) {
        if (!firstPair)
            r += "," + tabs + (IsFlag(key) ? "" : " ");
        firstPair = false;
        r += "\"" + key + "\"" + (key == "spec_products" ? ":" : " : ") + "\"" + JsonEscaped(value) + "\"";
    }
    return r + tabs + " }";
}

bool ZiehlAbeggSearch::HasListPrice(const QString& article)
{
    const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(article);
    return row && row->PREZZO > Currency();
}

std::vector<FanCandidate> ZiehlAbeggSearch::ParseAnswer(const std::string& answer, const FanDutyPoint& duty, int pass,
                                                        const PriceCheck& priced)
{
    return ParseAnswer(QString::fromStdString(answer), duty, pass, priced);
}

std::vector<FanCandidate> ZiehlAbeggSearch::ParseAnswer(const QString& answer, const FanDutyPoint& duty, int pass,
                                                        const PriceCheck& priced)
{
    std::vector<FanCandidate> fans;
    qsizetype pos = 0;
    for (QString object = JsonNextObject(answer, pos); pos != -1; object = JsonNextObject(answer, pos))
        if (auto fan = ReadFan(object, duty, pass, priced))
            fans.push_back(*fan);
    KeepSmallestOfAlike(fans);
    return fans;
}

std::vector<FanCandidate> ZiehlAbeggSearch::Search(ZiehlAbeggSelector& library, const FanDutyPoint& duty,
                                                   const Account& account)
{
    std::vector<FanCandidate> fans;
    const int firstPass = duty.fanCount > kMaxWallForFirstPass ? 1 : 0;
    for (int pass = firstPass; pass < kPassCount; ++pass) {
        const std::u16string request = QString::fromStdString(BuildRequest(duty, pass, account)).toStdU16String();
        FanMakerCalls::Count();
        const QString answer = QString::fromStdU16String(library.Call(request));
        for (const FanCandidate& fan : ParseAnswer(answer, duty, pass, HasListPrice))
            fans.push_back(fan);
    }
    return fans;
}
