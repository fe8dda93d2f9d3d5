#include "makers/fans/ZiehlAbeggSelector.h"

#include "makers/fans/ErpEfficiency.h"
#include "makers/fans/FanChartWriter.h"
#include "makers/fans/FanEngine.h"
#include "makers/fans/FanText.h"

#include <QDir>
#include <cmath>
#include <nlohmann/json.hpp>

// Request fields as the library reads them: every value a string, numbers included; missing
// optional fields take the library's defaults (standard air, 20 °C, no margin, no size limit).
struct ZaRequest
{
    nlohmann::json fields;

    std::string Text(const char* key) const
    {
        const auto it = fields.find(key);
        if (it == fields.end())
            return {};
        if (it->is_string())
            return it->get<std::string>();
        return it->is_number() ? it->dump() : std::string();
    }
    // Empty text gives `fallback`; a text that is not a number gives nothing.
    std::optional<double> Number(const char* key, double fallback) const
    {
        const std::string text = Text(key);
        return text.empty() ? std::optional<double>(fallback) : FanText::Number(text);
    }
};

namespace {

using FanText::Format;

bool InList(const std::string& value, const std::string& list)
{
    for (const auto& item : FanText::Split(list, '|'))
        if (item == value)
            return true;
    return false;
}

bool Matches(const FanModel& fan, const ZaRequest& r)
{
    const std::string range = r.Text("product_range"), tech = r.Text("motor_technology");
    const std::string design = r.Text("product_design"), fanType = r.Text("fan_type");
    const std::string phase = r.Text("current_phase"), voltage = r.Text("voltage"), article = r.Text("article_no");
    return (range.empty() || InList(fan.Tag("range"), range)) && (tech.empty() || fan.Tag("technology") == tech)
        && (design.empty() || fan.Tag("design") == design) && (fanType.empty() || fan.Tag("fanType") == fanType)
        && (phase.empty() || std::to_string(fan.phases) == phase) && (voltage.empty() || std::to_string(fan.voltage) == voltage)
        && (article.empty() || fan.code == article);
}

// Motor current, A, for an electrical input in kW (power factor 0.84 for AC and PM motors, 0.95 for EC).
double Current(const FanModel& fan, double inputKw)
{
    const double cosPhi = fan.drive == FanDrive::PlugEc ? 0.95 : 0.84;
    const double root = fan.phases == 3 ? std::sqrt(3.0) : 1.0;
    return inputKw * 1000.0 / (root * fan.voltage * cosPhi);
}

std::string Bands(const FanSound::Bands& bands)
{
    std::string text;
    for (double b : bands)
        text += (text.empty() ? "" : ",") + Format("%.1f", b);
    return text;
}

void Put(std::string& out, const char* key, const std::string& value)
{
    out += std::string("\"") + key + "\":\"" + value + "\",";
}

std::string ErpText(const FanModel& fan)
{
    const int tier = ErpEfficiency::OptimumTier(fan);
    return tier > 0 ? "ErP " + std::to_string(tier) : std::string();
}

std::string FanObject(const FanModel& fan, const FanOperatingPoint& op, double density, int index)
{
    const double input = FanEngine::InputPower(op.shaftPower, fan.motorEfficiency);
    const double airFlow = op.flow / 3600.0;
    const bool inverterFed = fan.drive != FanDrive::PlugEc && fan.motorSpeed > 0.0;
    const double frequency = inverterFed ? 50.0 * op.speed / fan.motorSpeed : 0.0;
    const double ratedInput = FanEngine::InputPower(fan.motorPower, fan.motorEfficiency);
    const double peakShaft = [&] {
        double top = 0.0;
        for (const auto& p : fan.curve.Points())
            top = std::max(top, p.shaftPower * density / fan.curve.Density());
        return top;
    }();
    const double nozzle = fan.kFactor > 0.0 ? std::pow(op.flow / fan.kFactor, 2.0) : 0.0;
    std::string o = "{";
    Put(o, "ARTICLE_NO", fan.code);
    Put(o, "TYPE", fan.type);
    Put(o, "IS_VALID", "1");
    Put(o, "ZA_BG", std::to_string(fan.diameter));
    Put(o, "ZA_N", Format("%.0f", op.speed));
    Put(o, "ZA_NMAX", Format("%.0f", fan.maxSpeed));
    Put(o, "ZA_FBP", Format("%.1f", frequency));
    Put(o, "MAX_FREQUENCY", Format("%.1f", fan.maxFrequency));
    Put(o, "ZA_UN", std::to_string(fan.voltage));
    Put(o, "ZA_PF", Format("%.0f", op.totalPressure));
    Put(o, "ZA_PD", Format("%.0f", op.dynamicPressure));
    Put(o, "ZA_PL", Format("%.0f", op.shaftPower * 1000.0));
    Put(o, "ZA_PSYS", Format("%.0f", input * 1000.0));
    Put(o, "ZA_ETASF_L", Format("%.1f", op.staticEfficiency * 100.0));
    Put(o, "ZA_ETAF_L", Format("%.1f", op.totalEfficiency * 100.0));
    Put(o, "ZA_ETASF_SYS", Format("%.1f", input > 0.0 ? airFlow * op.staticPressure / (input * 10.0) : 0.0));
    Put(o, "ZA_ETAF_SYS", Format("%.1f", input > 0.0 ? airFlow * op.totalPressure / (input * 10.0) : 0.0));
    Put(o, "ZA_ETAF_SYS_MAINS_OPERATED", Format("%.1f", fan.motorEfficiency));
    Put(o, "NOMINAL_IECMOTOR_EFFICIENCY", Format("%.1f", fan.drive == FanDrive::PlugEc ? 0.0 : fan.motorEfficiency));
    Put(o, "ZA_I", Format("%.2f", Current(fan, input)));
    Put(o, "ZA_U", Format("%.0f", inverterFed ? std::min(1.0, frequency / 50.0) * fan.voltage : fan.voltage));
    Put(o, "NOMINAL_VOLTAGE", std::to_string(fan.voltage));
    Put(o, "CURRENT_PHASE", std::to_string(fan.phases));
    Put(o, "NOMINAL_CURRENT", Format("%.2f", Current(fan, ratedInput)));
    Put(o, "MAX_CURRENT", Format("%.2f", Current(fan, FanEngine::InputPower(peakShaft, fan.motorEfficiency))));
    Put(o, "POWER_OUTPUT_KW", Format("%.2f", fan.motorPower));
    Put(o, "POWER_INPUT_KW", Format("%.2f", ratedInput));
    Put(o, "NOMINAL_SPEED", Format("%.0f", fan.motorSpeed));
    Put(o, "KFACTOR", Format("%.1f", fan.kFactor));
    Put(o, "CALC_NOZZLE_PRESSURE", Format("%.0f", nozzle));
    Put(o, "CIRCUIT", fan.Tag("circuit"));
    Put(o, "CALC_N_RATED", Format("%.0f", op.tipSpeed * 10.0));
    Put(o, "ZA_LWA6", Format("%.1f", op.lwaOutlet));
    Put(o, "ZA_LW6", Format("%.1f", op.lwOutlet));
    Put(o, "ZA_LWA5", Format("%.1f", op.lwaInlet));
    Put(o, "ZA_LW5", Format("%.1f", op.lwInlet));
    Put(o, "CALC_LW6_OKT", Bands(op.octavesOutlet));
    Put(o, "CALC_LW5_OKT", Bands(op.octavesInlet));
    Put(o, "ERP_CLASS", ErpText(fan));
    Put(o, "INSTALLATION_WIDTH_MM", std::to_string(fan.width));
    Put(o, "INSTALLATION_HEIGHT_MM", std::to_string(fan.height));
    Put(o, "INSTALLATION_LENGTH_MM", std::to_string(fan.length));
    Put(o, "ZA_WEIGHT", Format("%.1f", fan.weight));
    Put(o, "MIN_TEMPERATURE_C", Format("%.0f", fan.tempMin));
    Put(o, "MAX_TEMPERATURE_C", Format("%.0f", fan.tempMax));
    o += "\"INDEX\":" + std::to_string(index) + "}";
    return o;
}

std::string ChartKey(const std::string& article)
{
    return FanText::Replace(FanText::Replace(article, "2F", "2Z"), "0F", "0Z");
}

} // namespace

bool ZiehlAbeggSelector::Open(const QString& dataFolder, const QString& chartFolder, QString& error)
{
    std::lock_guard lock(m_mutex);
    if (!QDir(chartFolder).exists() || chartFolder.contains(QLatin1Char('"')) || chartFolder.contains(QLatin1Char('\\'))) {
        error = QStringLiteral("Fan chart folder %1 is missing or unusable").arg(chartFolder);
        return false;
    }
    m_chartFolder = QDir(chartFolder).absolutePath();
    return m_catalogue.Load(QDir(dataFolder).filePath(QStringLiteral("ziehl-abegg.json")), error);
}

std::u16string ZiehlAbeggSelector::Call(std::u16string_view request)
{
    std::lock_guard lock(m_mutex);
    const QByteArray utf8 = QString::fromStdU16String(std::u16string(request)).toUtf8();
    ZaRequest r{nlohmann::json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr, false)};
    if (r.fields.is_discarded() || !r.fields.is_object())
        return {};
    const std::string cmd = r.Text("cmd");
    std::string answer;
    if (cmd == "search")
        answer = Search(r);
    else if (cmd == "get_chart")
        answer = Chart(r);
    return QString::fromUtf8(answer.data(), static_cast<qsizetype>(answer.size())).toStdU16String();
}

std::string ZiehlAbeggSelector::Search(const ZaRequest& r) const
{
    const auto flow = r.Number("qv", 0.0), pressure = r.Number("psf", -1.0);
    const auto density = r.Number("air_density", 1.2), temperature = r.Number("ambient_temperature", 20.0);
    const auto margin = r.Number("motor_safety_margin", 0.0);
    const auto height = r.Number("installation_height_mm", 0.0), width = r.Number("installation_width_mm", 0.0);
    if (!flow || !pressure || !density || !temperature || !margin || !height || !width || *flow <= 0.0 || *pressure < 0.0)
        return {};
    std::string answer = "[";
    int index = 0;
    for (const auto& fan : m_catalogue.Fans()) {
        if (!Matches(fan, r) || *temperature < fan.tempMin || *temperature > fan.tempMax)
            continue;
        if ((*height > 0.0 && fan.height > *height) || (*width > 0.0 && fan.width > *width))
            continue;
        const auto op = FanEngine::Rate(fan, {*flow, *pressure, *density});
        if (!op || op->shaftPower * (1.0 + std::max(*margin, 0.0) / 100.0) > fan.motorPower)
            continue;
        answer += (index == 0 ? "" : ",") + FanObject(fan, *op, *density, index);
        ++index;
    }
    return answer + "]";
}

std::string ZiehlAbeggSelector::Chart(const ZaRequest& r)
{
    const std::string key = ChartKey(r.Text("article_no"));
    const FanModel* fan = nullptr;
    for (const auto& f : m_catalogue.Fans())
        if (ChartKey(f.code) == key)
            fan = &f;
    const auto flow = r.Number("qv", 0.0), pressure = r.Number("psf", 0.0), density = r.Number("air_density", 1.2);
    const auto chartWidth = r.Number("chart_width", 550.0), chartHeight = r.Number("chart_height", 700.0);
    if (!fan || !flow || !pressure || !density || !chartWidth || !chartHeight || *density <= 0.0)
        return "ERROR_JSONG";
    const auto op = FanEngine::Rate(*fan, {*flow, *pressure, *density});
    const QString file = QDir(m_chartFolder).filePath(QStringLiteral("fan-chart-%1.svg").arg(++m_nChartSerial));
    QString error;
    if (!FanChartWriter::Write(*fan, op, *density, static_cast<int>(*chartWidth), static_cast<int>(*chartHeight), file, error))
        return "ERROR_JSONG";
    return "[{\"CHART_FILE\":\"" + file.toStdString() + "\",\"ARTICLE_NO\":\"" + fan->code + "\",\"INDEX\":0}]";
}
