#include "sections/fans/GebhardtSearch.h"

#include "makers/fans/FanText.h"
#include "makers/fans/GebhardtService.h"
#include "platform/TextFieldReaders.h"
#include "sections/fans/FanMakerCalls.h"
#include "sections/fans/GebhardtPlugFans.h"

#include <array>
#include <map>

namespace {

using FanText::Format;

constexpr int kHousedVariants = 8;
constexpr int kPlugVariants = 6;
constexpr int kMarathonVariant = 5;    // the variant asked with the second motor maker
constexpr double kHousedMinMargin = 10.0;   // %, housed fans get at least this motor margin
constexpr size_t kMaxCandidatesPerResult = 30;
const char* const kOctaves[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
constexpr int kForwardCurved = 146, kBackwardCurved = 147, kBackwardCurvedAerofoil = 437;

bool IsDirectPlug(int variant)
{
    return variant == 3 || variant == 4;
}

std::string HousedSeries(int fanType)
{
    static const std::map<int, std::string> series = {
        {kBackwardCurvedAerofoil, "RDA 00"}, {kBackwardCurved, "RDH 00"}, {kForwardCurved, "ADH 00"}};
    const auto it = series.find(fanType);
    return it == series.end() ? std::string() : it->second;
}

// The largest size asked for a housed fan, mm: the double-inlet series go to 1000.
std::string HousedSizeLimit(int fanType)
{
    return fanType == kForwardCurved || fanType == kBackwardCurved ? "1000" : "900";
}

GebhardtSearch::Call HousedCall(const FanDutyPoint& duty, int variant, std::vector<std::string>& a)
{
    static const std::array<const char*, kHousedVariants> designs = {"E2", "E4", "E6", "E7", "R", "", "K1", "K2"};
    const bool marathon = variant == kMarathonVariant;
    a[2] = "RIEMEN";
    a[3] = HousedSeries(duty.fanType);
    a[4] = designs[static_cast<size_t>(variant)];
    a[14] = marathon ? "A" : "B";
    a[18] = HousedSizeLimit(duty.fanType);
    a[29] = "3-400-50";
    return {marathon ? "Marathon" : "Simotop", a};
}

// A plug-fan variant asks first for the fans of the mains motors ("Simotop", 3-400-50); once an
// earlier variant has found fans, the variants before the Marathon one ask for any motor on a
// 50/60 Hz supply (single-phase for the first direct-driven variant), and the direct-driven ones
// without a size limit.
GebhardtSearch::Call PlugCall(int variant, bool productive, std::vector<std::string>& a)
{
    static const std::array<const char*, kPlugVariants> series = {"RLM E0-IE3", "RLM E0-BI-M", "PFP", "RDP", "RDP",
                                                                  "RLM E0-IE3"};
    const bool direct = IsDirectPlug(variant);
    const bool marathon = variant == kMarathonVariant;
    const bool widened = productive && !marathon;
    a[2] = direct ? "DIREKT" : "DIR_FU_FREI";
    a[3] = series[static_cast<size_t>(variant)];
    a[4] = direct ? "E2" : "";
    a[14] = widened && direct ? "B" : "A";
    a[18] = widened && direct ? "" : "1120";
    a[29] = !widened ? "3-400-50" : (variant == 3 ? "1-230-50/60" : "3-400-50/60");
    const std::string mother = marathon ? "Marathon" : (widened ? "" : "Simotop");
    return {mother, a};
}

// The number of the value that follows `key` in a record line; 0 when the key or a number is missing.
double Number(const QString& line, const char* key)
{
    return FanText::Number(GetValueAfterKey(line, QLatin1String(key)).toStdString()).value_or(0.0);
}

QString Text(const QString& line, const char* key)
{
    return GetValueAfterKey(line, QLatin1String(key));
}

void ReadBands(const QString& line, const std::string& prefix, FanSound::Bands& bands)
{
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i] = Number(line, (prefix + kOctaves[i]).c_str());
}

// The number that begins the text before the first "/" of `text` (the star value of a
// "star/delta" pair, the 90 of a "90L" frame), its decimal comma read as a point; 0 when there is
// none.
double FirstOfPair(const QString& text)
{
    QString first = text.section(QLatin1Char('/'), 0, 0).trimmed();
    first.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype end = 0;
    while (end < first.size() && (first[end].isDigit() || first[end] == QLatin1Char('.') || (end == 0 && first[end] == QLatin1Char('-'))))
        ++end;
    return FanText::Number(first.left(end).toStdString()).value_or(0.0);
}

// The supply and the motor of the answer: a plug fan names its supply ("3~400") and its motor's
// frame and poles in one field ("112/4"); a housed fan's suggested motor names them apart, with
// its start-up time, converter frequency and temperature class.
void ReadSupply(const QString& line, bool plug, FanSupply& s)
{
    s.motorSpeed = s.motorMaxSpeed = Number(line, "NENNDREHZAHL");
    s.nominalCurrent = FirstOfPair(Text(line, "NENNSTROM"));
    s.maxFrequency = Number(line, "MAX_FREQUENZ");
    if (plug) {
        const QString supply = Text(line, "PHASEN_SPANNUNG_FREQUENZ").trimmed();
        s.phases = FirstOfPair(supply.section(QLatin1Char('~'), 0, 0));
        s.nominalVoltage = FirstOfPair(supply.section(QLatin1Char('~'), 1));
        const QString framePoles = Text(line, "BAUGROESSE_POLZAHL").trimmed();
        s.motorFrame = FirstOfPair(framePoles);
        s.motorPoles = framePoles.contains(QLatin1Char('/')) ? FirstOfPair(framePoles.section(QLatin1Char('/'), 1)) : 0.0;
        return;
    }
    s.motorFrame = FirstOfPair(Text(line, "BAUGROESSE"));
    s.motorPoles = Number(line, "POLZAHL");
    s.startTime = FirstOfPair(Text(line, "ANLAUFZEIT"));
    s.motorMaxFrequency = Number(line, "FQMAX");
    s.temperatureRange = Number(line, "TEMPERATURBEREICH");
}

// A plug fan of the "PFP" and "RDP" series is rated by the maker as a whole, motor and electronics
// included: its power is the input power and its efficiency is the system's (ETA_S_OPT:
// air power over input power).
bool IsRatedAsSystem(const QString& designation)
{
    return designation.contains(QLatin1String("PFP")) || designation.contains(QLatin1String("RDP"));
}

// The plug-fan rules of the answer: designations the unit does not take and size codes the maker
// does not use give no candidate; the "PFP" and "RDP" fans take the system figures and the motor
// power of their designation; an "RDP" fan hears its sound at the inlet and, when the service
// gives no maximum speed, takes it from its diameter and motor power.
bool ReadPlugFan(const QString& line, FanCandidate& c)
{
    const QString series = c.series.left(3);
    const bool system = IsRatedAsSystem(c.designation);
    const bool rdp = c.designation.contains(QLatin1String("RDP"));
    if (!GebhardtPlugFans::IsOffered(c.designation))
        return false;
    if (series != QLatin1String("PFP") && series != QLatin1String("RDP")
        && !GebhardtPlugFans::DiameterOfSizeCode(Text(line, "BAUGROESSE").trimmed()))
        return false;
    const double designated = GebhardtPlugFans::MotorPowerOf(c.designation);
    if (rdp) {
        c.diameter = static_cast<int>(Number(line, "BAUGROESSE"));
        c.octavesOutlet = c.octavesInlet;
        c.lwaOutlet = c.lwaInlet;
        if (c.maxSpeed < 1.0)
            c.maxSpeed = GebhardtPlugFans::RdpMaxSpeed(c.diameter, designated);
    }
    c.makerInputPower = Number(line, "P1S");
    c.motorPower = Number(line, "NENNLEISTUNG");
    if (c.designation.contains(QLatin1String("PFP")) || (rdp && c.motorPower <= 0.0))
        c.motorPower = designated;
    if (system) {
        c.shaftPower = c.makerInputPower;
        c.staticEfficiency = Number(line, "ETA_S_OPT");
        c.tipSpeed = 0.0;
    }
    c.motorEfficiency = c.makerInputPower > 0.0 ? c.shaftPower / c.makerInputPower * 100.0 : 0.0;
    return true;
}

std::optional<FanCandidate> ReadFan(const QString& line, const FanDutyPoint& duty)
{
    FanCandidate c;
    c.maker = FanMaker::Gebhardt;
    c.series = Text(line, "TYP");
    c.designation = Text(line, "BEZEICHNUNG");
    c.variant = Text(line, "AUSFUEHRUNG");
    c.beltDriven = !duty.IsPlugFan();
    c.diameter = static_cast<int>(Number(line, "D2_LR"));
    c.speed = Number(line, "DREHZAHL");
    c.maxSpeed = Number(line, "NV_MAX");
    c.flow = duty.FlowPerFan();
    c.staticPressure = Number(line, "DPFA_X");
    c.totalPressure = Number(line, "DPT_X");
    c.dynamicPressure = c.totalPressure - c.staticPressure;
    c.staticEfficiency = Number(line, "ETA_FA ");   // the blank keeps longer ETA_FA keys out
    c.shaftPower = Number(line, "PW");
    c.tipSpeed = Number(line, "U2");
    c.lwaOutlet = Number(line, "LWA_DRUCK");
    c.lwaInlet = Number(line, "LWA_SAUG");
    ReadBands(line, "LWOKT_DRUCK_", c.octavesOutlet);
    ReadBands(line, "LWOKT_SAUG_", c.octavesInlet);
    c.width = static_cast<int>(Number(line, "B_MAX"));
    c.height = static_cast<int>(Number(line, "H_MAX"));
    c.weight = Number(line, "MASSE_VENTI");
    c.makerPrice = Number(line, "PREIS");
    c.erpYear = FanCandidate::ErpYearOf(Text(line, "ERP"));
    ReadSupply(line, duty.IsPlugFan(), c.supply);
    if (duty.IsPlugFan() && !ReadPlugFan(line, c))
        return std::nullopt;
    const bool runs = c.speed > 0.0 && c.flow > 0.0 && c.shaftPower > 0.0 && (c.maxSpeed <= 0.0 || c.speed < c.maxSpeed);
    const bool motor = !duty.IsPlugFan() || (c.motorPower > 0.0 && c.motorEfficiency > 0.0);
    if (!runs || !motor || c.designation.isEmpty() || c.diameter <= 0)
        return std::nullopt;
    return c;
}

} // namespace

double GebhardtSearch::MotorMargin(const FanDutyPoint& duty)
{
    return duty.IsPlugFan() ? duty.motorMargin : std::max(kHousedMinMargin, duty.motorMargin);
}

int GebhardtSearch::VariantCount(const FanDutyPoint& duty)
{
    return duty.IsPlugFan() ? kPlugVariants : kHousedVariants;
}

GebhardtSearch::Call GebhardtSearch::BuildCall(const FanDutyPoint& duty, int variant, bool productive)
{
    std::vector<std::string> a(GebhardtService::kArgumentCount);
    a[1] = "500";
    a[5] = a[6] = "ID_KEIN";
    a[7] = "20";
    a[8] = "C";
    a[9] = Format("%.0f", duty.FlowPerFan());
    a[10] = "m3/h";
    a[12] = Format("%.0f", duty.SelectionPressure());
    a[13] = "PA";
    a[15] = Format("%.2f", duty.Density());
    a[16] = "kg/m^3";
    a[17] = a[22] = a[23] = a[24] = "0";
    a[21] = Format("%.0f", MotorMargin(duty));
    a[19] = "0,9";
    a[20] = "1,4";
    a[25] = Format("%.2f", duty.partWidth);
    a[26] = a[28] = "MM";
    a[27] = Format("%.2f", duty.partHeight);
    a[30] = a[31] = "NEIN";
    a[32] = "4.15";
    a[33] = "DE";
    return duty.IsPlugFan() ? PlugCall(variant, productive, a) : HousedCall(duty, variant, a);
}

std::vector<FanCandidate> GebhardtSearch::ParseResult(const std::string& result, const FanDutyPoint& duty)
{
    // One record a line, its key and value joined by " = " and its fields by ",".
    QString text = QString::fromStdString(result);
    text.replace(QLatin1Char('\t'), QLatin1String(" = ")).replace(QLatin1String(";;"), QLatin1String("\r\n\r\n"));
    if (!text.contains(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    std::vector<FanCandidate> fans;
    qsizetype pos = 0;
    for (QString line = NextLine(text, pos); !line.isEmpty() && fans.size() < kMaxCandidatesPerResult;
         line = NextLine(text, pos)) {
        line.replace(QLatin1Char(';'), QLatin1Char(','));
        if (auto fan = ReadFan(line, duty))
            fans.push_back(*fan);
    }
    return fans;
}

std::optional<std::vector<FanCandidate>> GebhardtSearch::Search(GebhardtService& service, const FanDutyPoint& duty)
{
    std::vector<FanCandidate> fans;
    for (int variant = 0; variant < VariantCount(duty); ++variant) {
        // The service is asked before every calculation; candidates found so far stay listed.
        if (service.IsWebserviceRunning() != 1)
            return std::nullopt;
        const Call call = BuildCall(duty, variant, !fans.empty());
        service.SetWebserviceCalculatePolynomials(0);
        service.SetWebserviceMother(call.motorMaker);
        service.SetWebserviceSingleFan("");
        FanMakerCalls::Count();
        if (service.Blackbox(call.arguments) <= 0)
            continue;
        for (const FanCandidate& fan : ParseResult(service.GetWebserviceLastResult(), duty))
            fans.push_back(fan);
    }
    return fans;
}
