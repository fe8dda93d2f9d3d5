/*
 * Answers a text request with one record for each fan that fits, best total efficiency first. Open
 * loads the catalogue; Blackbox then reads the arguments, filters the fans, rates the rest with
 * FanEngine and keeps the joined records for the getters to copy out. What the setters store stays
 * in force for later requests. One mutex guards each public call but not a sequence of them, so a
 * getter returns whatever was stored last, by whichever thread.
 */
#include "makers/fans/GebhardtService.h"

#include "makers/fans/ErpEfficiency.h"
#include "makers/fans/FanEngine.h"
#include "makers/fans/FanText.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

using FanText::Format;

// The calculation request, read from the argument texts (argument n at index n - 1).
struct GebRequest
{
    // An empty series, design or supply matches every fan; drive must match exactly.
    std::string drive, series, design, supply;
    double flow = 0.0, pressure = 0.0, density = 0.0, temperature = 20.0, margin = 0.0;
    double sizeLimit = 0.0, width = 0.0, height = 0.0;   // 0: no limit
};

// An empty text counts as 0, while a text that is no number makes ReadRequest refuse the request.
std::optional<double> OptionalNumber(const std::string& text)
{
    return text.empty() ? std::optional<double>(0.0) : FanText::Number(text);
}

std::optional<GebRequest> ReadRequest(std::span<const std::string> a)
{
    // The count is tested first because the other tests index into the span. Units are not
    // converted: another unit text refuses the request.
    if (a.size() != GebhardtService::kArgumentCount || a[10] != "m3/h" || a[13] != "PA" || a[16] != "kg/m^3"
        || a[8] != "C" || a[26] != "MM" || a[28] != "MM" || (a[14] != "A" && a[14] != "B"))
        return std::nullopt;
    const auto flow = FanText::Number(a[9]), pressure = FanText::Number(a[12]), density = FanText::Number(a[15]);
    const auto temperature = FanText::Number(a[7]), margin = OptionalNumber(a[21]);
    const auto limit = OptionalNumber(a[18]), width = OptionalNumber(a[25]), height = OptionalNumber(a[27]);
    if (!flow || !pressure || !density || !temperature || !margin || !limit || !width || !height
        || *flow <= 0.0 || *pressure < 0.0 || *density <= 0.0)
        return std::nullopt;
    // Filled by position, so the order here must follow the member order of GebRequest; a swap of
    // two numbers would still compile. A negative margin becomes 0.
    return GebRequest{a[2], a[3], a[4], a[29], *flow, *pressure, *density, *temperature, std::max(*margin, 0.0),
                      *limit, *width, *height};
}

std::string DriveOf(const FanModel& fan)
{
    if (fan.drive == FanDrive::HousedBelt)
        return "RIEMEN";
    return fan.type == "RDP" ? "DIREKT" : "DIR_FU_FREI";
}

// A fan for 50/60 Hz also serves a 50 Hz request; one for 50 Hz only does not serve 50/60.
bool SupplyFits(const std::string& fanSupply, const std::string& requested)
{
    return requested.empty() || fanSupply == requested || fanSupply == requested + "/60";
}

bool DesignFits(const FanModel& fan, const std::string& design)
{
    if (fan.drive == FanDrive::HousedBelt) {
        const auto designs = FanText::Split(fan.Tag("designs"), ',');
        return design.empty() || std::find(designs.begin(), designs.end(), design) != designs.end();
    }
    // The blank and the hyphen delimit the code, so "E2" does not match "E25-".
    return design.empty() || fan.code.find(" " + design + "-") != std::string::npos;
}

// The designation of a housed fan carries its design code ("RDH E2-0450"), or "00" for the
// arrangements R and K, whose code goes into the variant field only.
std::string Designation(const FanModel& fan, const std::string& design)
{
    if (fan.drive != FanDrive::HousedBelt)
        return fan.code;
    // Without a requested design the first one listed is used; Split returns at least one field,
    // so front() is valid.
    const std::string used = design.empty() ? FanText::Split(fan.Tag("designs"), ',').front() : design;
    const bool coded = !used.empty() && used.front() == 'E';
    // Replaces the first six characters of the code, which must have that many: type "RDH" and
    // code "RDH 00-0450" give "RDH E2-0450" for design E2 and "RDH 00-0450" for R.
    return fan.type.substr(0, 3) + " " + (coded ? used : std::string("00")) + fan.code.substr(6);
}

std::string Variant(const FanModel& fan, const std::string& design)
{
    if (fan.drive != FanDrive::HousedBelt)
        return "PLUG";
    return design.empty() ? FanText::Split(fan.Tag("designs"), ',').front() : design;
}

struct Motor
{
    double power = 0.0, efficiency = 0.0, speed = 0.0;
    int poles = 4;
    std::string frame;
};

// Standard IEC motor ladder, kW, with frame sizes, for the motor the service suggests for a
// belt-driven fan (the unit's own motor catalogue makes the final choice).
Motor SuggestMotor(double required, double fanSpeed)
{
    static const std::pair<double, const char*> ladder[] = {
        {0.37, "71"}, {0.55, "80"}, {0.75, "80"}, {1.1, "90"}, {1.5, "90"}, {2.2, "100"}, {3.0, "100"},
        {4.0, "112"}, {5.5, "132"}, {7.5, "132"}, {11.0, "160"}, {15.0, "160"}, {18.5, "180"}, {22.0, "180"},
        {30.0, "200"}, {37.0, "225"}, {45.0, "225"}, {55.0, "250"}, {75.0, "280"}};
    Motor m;
    // The ladder must stay in rising order, since the first step that covers the need wins: 2.5 kW
    // takes 3.0 kW, frame 100. A need above 75 kW ends on the last step.
    for (const auto& [kw, frame] : ladder) {
        m.power = kw;
        m.frame = frame;
        if (kw >= required)
            break;
    }
    m.poles = fanSpeed > 2000.0 ? 2 : 4;
    m.speed = m.poles == 2 ? 2900.0 : 1450.0;
    m.efficiency = ErpEfficiency::DefaultMotorEfficiency(m.power) * 100.0;
    return m;
}

void Put(std::string& out, const char* key, const std::string& value)
{
    // The separator goes before every pair but the first, so a record does not end in one. Values
    // are not escaped and must hold neither tab nor semicolon.
    if (!out.empty())
        out += ';';
    out += key;
    out += '\t';
    out += value;
}

void PutBands(std::string& out, const char* prefix, const FanSound::Bands& bands)
{
    static const char* mids[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    for (size_t i = 0; i < bands.size(); ++i)
        Put(out, (std::string(prefix) + mids[i]).c_str(), Format("%.1f", bands[i]));
}

std::string ErpText(const FanModel& fan)
{
    // A tier of 0 or less leaves the value empty, while Record still writes the key.
    const int tier = ErpEfficiency::OptimumTier(fan);
    return tier > 0 ? std::to_string(tier) : std::string();
}

std::string SizeField(const FanModel& fan, const Motor& motor)
{
    if (fan.drive == FanDrive::HousedBelt)
        return motor.frame;
    if (fan.type == "PFP" || fan.type == "RDP")
        return std::to_string(fan.diameter);
    return fan.Tag("sizeCode");
}

// The motor fields: for a belt-driven fan the motor the service suggests, for a plug fan its own.
void PutMotor(std::string& out, const FanModel& fan, const Motor& motor)
{
    const bool housed = fan.drive == FanDrive::HousedBelt;
    if (housed) {
        Put(out, "POLZAHL", std::to_string(motor.poles));
    } else {
        Put(out, "PHASEN_SPANNUNG_FREQUENZ", std::to_string(fan.phases) + "~" + std::to_string(fan.voltage));
        Put(out, "BAUGROESSE_POLZAHL", motor.frame + "/" + std::to_string(motor.poles));
    }
    Put(out, "NENNLEISTUNG", Format("%.2f", motor.power));
    Put(out, "NENNDREHZAHL", Format("%.0f", motor.speed));
    // Motor input in W over voltage, 0.85 and, for three phases, √3: 4 kW at 88 % and 400 V gives
    // 4545 / 588.9 = 7.7 A. An unknown efficiency gives 0.
    const double rated = FanEngine::InputPower(motor.power, motor.efficiency) * 1000.0
                       / ((fan.phases == 3 ? std::sqrt(3.0) : 1.0) * fan.voltage * 0.85);
    // Three-phase motors get two currents, the second smaller by √3, as in 7.7/4.5.
    Put(out, "NENNSTROM", fan.phases == 3 ? Format("%.1f", rated) + "/" + Format("%.1f", rated / std::sqrt(3.0)) : Format("%.1f", rated));
    if (housed) {
        Put(out, "ANLAUFZEIT", Format("%.1f", 2.0 + motor.power / 10.0));
        Put(out, "MAX_FREQUENZ", "87");
        Put(out, "FQMAX", "87");
        Put(out, "TEMPERATURBEREICH", Format("%.0f", fan.tempMax));
    } else {
        Put(out, "MAX_FREQUENZ", Format("%.0f", fan.maxFrequency));
    }
}

std::string Record(const FanModel& fan, const FanOperatingPoint& op, const GebRequest& r)
{
    const bool housed = fan.drive == FanDrive::HousedBelt;
    // The margin is in percent: 3 kW with 10 % asks for 3.3 kW. It enters the motor choice and
    // MAX_PM, while the input power starts from the plain shaft power.
    const double required = op.shaftPower * (1.0 + r.margin / 100.0);
    const double drive = housed ? ErpEfficiency::DefaultDriveEfficiency(op.shaftPower) : 1.0;
    Motor motor = housed ? SuggestMotor(required / drive, op.speed)
                         : Motor{fan.motorPower, fan.motorEfficiency, fan.motorSpeed, fan.poles, fan.Tag("frame")};
    const double input = FanEngine::InputPower(op.shaftPower / drive, motor.efficiency);
    double peak = 0.0;
    // Highest shaft power in the curve's table at the duty speed and density, by the cube law:
    // half speed leaves one eighth.
    for (const auto& p : fan.curve.Points())
        peak = std::max(peak, p.shaftPower * std::pow(op.speed / fan.curve.Speed(), 3.0) * r.density / fan.curve.Density());
    const double airFlow = op.flow / 3600.0;

    std::string out;
    Put(out, "TYP", fan.type);
    Put(out, "U2", Format("%.1f", op.tipSpeed));
    Put(out, "C2", Format("%.1f", op.outletVelocity));
    Put(out, "ERP", ErpText(fan));
    Put(out, "PREIS", Format("%.0f", fan.price));
    Put(out, "BEZEICHNUNG", Designation(fan, r.design));
    Put(out, "AUSFUEHRUNG", Variant(fan, r.design));
    Put(out, "BAUGROESSE", SizeField(fan, motor));
    Put(out, "D2_LR", std::to_string(fan.diameter));
    Put(out, "DPFA_X", Format("%.0f", op.staticPressure));
    Put(out, "DPT_X", Format("%.0f", op.totalPressure));
    Put(out, "ETA_FA", Format("%.1f", op.staticEfficiency * 100.0));
    Put(out, "ETA_T", Format("%.1f", op.totalEfficiency * 100.0));
    // Static air power in W over electrical input in kW; the 10 turns the ratio into percent: 2
    // m³/s at 500 Pa with 1.6 kW gives 1000 / 16 = 62.5.
    Put(out, "ETA_S_OPT", Format("%.1f", input > 0.0 ? airFlow * op.staticPressure / (input * 10.0) : 0.0));
    Put(out, "DREHZAHL", Format("%.0f", op.speed));
    // The direct-driven "RDP" fans come without a maximum speed: the program knows theirs.
    if (fan.type != "RDP")
        Put(out, "NV_MAX", Format("%.0f", fan.maxSpeed));
    Put(out, "PW", Format("%.3f", op.shaftPower));
    Put(out, "P1S", Format("%.3f", input));
    Put(out, "MAX_PW", Format("%.3f", peak));
    Put(out, "MAX_PM", Format("%.3f", required / drive));
    Put(out, "LWA_DRUCK", Format("%.1f", op.lwaOutlet));
    Put(out, "LWA_SAUG", Format("%.1f", op.lwaInlet));
    PutBands(out, "LWOKT_DRUCK_", op.octavesOutlet);
    PutBands(out, "LWOKT_SAUG_", op.octavesInlet);
    Put(out, "MASSE_VENTI", Format("%.1f", fan.weight));
    Put(out, "B_MAX", std::to_string(fan.width));
    Put(out, "H_MAX", std::to_string(fan.height));
    PutMotor(out, fan, motor);
    return out;
}

} // namespace

bool GebhardtService::Open(const QString& dataFolder, QString& error)
{
    std::lock_guard lock(m_mutex);
    // A failed load also closes a service that was open, and Blackbox then returns 0.
    m_bOpen = m_catalogue.Load(QDir(dataFolder).filePath(QStringLiteral("gebhardt.json")), error);
    return m_bOpen;
}

int GebhardtService::IsWebserviceRunning()
{
    std::lock_guard lock(m_mutex);
    return m_bOpen ? 1 : 0;
}

void GebhardtService::SetWebserviceCalculatePolynomials(int on)
{
    std::lock_guard lock(m_mutex);
    // Takes effect at the next Blackbox call; buffers already built stay.
    m_bPolynomials = on != 0;
}

void GebhardtService::SetWebserviceMother(const std::string& motorMaker)
{
    std::lock_guard lock(m_mutex);
    m_strMother = motorMaker;
}

void GebhardtService::SetWebserviceSingleFan(const std::string& designation)
{
    std::lock_guard lock(m_mutex);
    // Compared with the designation built for the requested design, not with the raw code; an
    // empty text lifts the filter.
    m_strSingleFan = designation;
}

// Returns the length of the result text, or 0 when the service is not open, the request is refused
// or no fan fits.
int GebhardtService::Blackbox(std::span<const std::string> arguments)
{
    std::lock_guard lock(m_mutex);
    // Cleared before the checks, so a refused request does not leave the earlier answer to be
    // fetched.
    m_strResult.clear();
    const auto r = ReadRequest(arguments);
    if (!m_bOpen || !r)
        return 0;
    std::vector<std::pair<double, std::string>> found;
    // Points into the catalogue, which stays unchanged while the lock is held.
    const FanModel* first = nullptr;
    double firstEta = -1.0;
    for (const auto& fan : m_catalogue.Fans()) {
        const std::string mother = fan.Tag("mother");
        // A fan without a mother tag passes that filter, and a limit of 0 is no limit.
        if (DriveOf(fan) != r->drive || (!r->series.empty() && fan.Tag("series") != r->series)
            || !DesignFits(fan, r->design) || !SupplyFits(fan.Tag("supply"), r->supply)
            || (!m_strMother.empty() && !mother.empty() && mother != m_strMother)
            || (!m_strSingleFan.empty() && Designation(fan, r->design) != m_strSingleFan)
            || (r->sizeLimit > 0.0 && fan.diameter > r->sizeLimit)
            || (r->width > 0.0 && fan.width > r->width) || (r->height > 0.0 && fan.height > r->height)
            || r->temperature < fan.tempMin || r->temperature > fan.tempMax)
            continue;
        const auto op = FanEngine::Rate(fan, {r->flow, r->pressure, r->density});
        // A rated motor must cover shaft power plus margin: 2.1 kW with 10 % needs 2.31, so a 2.2
        // kW motor drops out. Fans with motorPower 0 skip the test.
        if (!op || (fan.motorPower > 0.0 && op->shaftPower * (1.0 + r->margin / 100.0) > fan.motorPower))
            continue;
        found.emplace_back(op->totalEfficiency, Record(fan, *op, *r));
        // Strictly greater keeps the earliest of equals, as the stable sort does, so the curve
        // buffers belong to the first record.
        if (op->totalEfficiency > firstEta) {
            firstEta = op->totalEfficiency;
            first = &fan;
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Two semicolons part the records and one ends the text, as in "A;;B;".
    for (const auto& [eta, record] : found)
        m_strResult += (m_strResult.empty() ? "" : ";;") + record;
    if (!m_strResult.empty())
        m_strResult += ';';   // so that the last value, too, ends at a separator
    // Without a match or with the switch off, the buffers keep their earlier content.
    if (m_bPolynomials && first)
        m_graphs = GebhardtGraphs::Build(*first, r->density);
    return static_cast<int>(m_strResult.size());
}

std::string GebhardtService::GetWebserviceLastResult()
{
    std::lock_guard lock(m_mutex);
    return m_strResult;
}

// The argument is ignored. Slots that Build did not fill are all zero.
GebhardtGraphs::Buffer GebhardtService::GetWebserviceGraphRpm(int)
{
    std::lock_guard lock(m_mutex);
    return m_graphs.speed;
}

GebhardtGraphs::Buffer GebhardtService::GetWebserviceGraphEta(int)
{
    std::lock_guard lock(m_mutex);
    return m_graphs.efficiency;
}

GebhardtGraphs::Buffer GebhardtService::GetWebserviceGraphPower(int)
{
    std::lock_guard lock(m_mutex);
    return m_graphs.power;
}

GebhardtGraphs::Buffer GebhardtService::GetWebserviceGraphSound(int)
{
    std::lock_guard lock(m_mutex);
    return m_graphs.sound;
}

// Two rows of ten floats, the maximum-speed curve and then the stall limit; a row that PutCurve
// refused stays zero.
std::array<float, 20> GebhardtService::GetWebserviceGraphLimits(int)
{
    std::lock_guard lock(m_mutex);
    return m_graphs.limits;
}
