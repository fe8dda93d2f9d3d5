#include "makers/fans/FanCatalogue.h"

#include <QFile>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

bool ReadDrive(const std::string& text, FanDrive& drive)
{
    static const std::map<std::string, FanDrive> names = {
        {"housedBelt", FanDrive::HousedBelt}, {"plugAC", FanDrive::PlugAc},
        {"plugEC", FanDrive::PlugEc}, {"plugPM", FanDrive::PlugPm}};
    const auto it = names.find(text);
    if (it == names.end())
        return false;
    drive = it->second;
    return true;
}

bool ReadCategory(const std::string& text, ErpCategory& category)
{
    static const std::map<std::string, ErpCategory> names = {
        {"forwardHoused", ErpCategory::ForwardCurvedHoused},
        {"backwardHoused", ErpCategory::BackwardCurvedHoused},
        {"backwardPlug", ErpCategory::BackwardCurvedPlug}};
    const auto it = names.find(text);
    if (it == names.end())
        return false;
    category = it->second;
    return true;
}

std::array<double, 8> ReadBands(const json& value)
{
    std::array<double, 8> bands{};
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i] = value.at(i).get<double>();
    return bands;
}

bool ReadCurve(const json& c, FanCurve& curve)
{
    const auto& q = c.at("flow");
    const auto& p = c.at("staticPressure");
    const auto& w = c.at("shaftPower");
    const auto& li = c.at("soundInlet");
    const auto& lo = c.at("soundOutlet");
    if (p.size() != q.size() || w.size() != q.size() || li.size() != q.size() || lo.size() != q.size())
        return false;
    std::vector<FanCurvePoint> points;
    for (size_t i = 0; i < q.size(); ++i)
        points.push_back({q[i].get<double>(), p[i].get<double>(), w[i].get<double>(),
                          li[i].get<double>(), lo[i].get<double>()});
    return curve.Assign(c.at("referenceSpeed").get<double>(), c.at("referenceDensity").get<double>(), points);
}

bool ReadFan(const json& f, FanModel& fan, std::string& why)
{
    fan.maker = f.at("maker").get<std::string>();
    fan.code = f.at("code").get<std::string>();
    fan.type = f.at("type").get<std::string>();
    if (!ReadDrive(f.at("kind").get<std::string>(), fan.drive) ||
        !ReadCategory(f.at("erpCategory").get<std::string>(), fan.erpCategory)) {
        why = "unknown kind or category";
        return false;
    }
    fan.diameter = f.at("diameter").get<int>();
    fan.maxSpeed = f.at("maxSpeed").get<double>();
    fan.outletArea = f.at("outletArea").get<double>();
    if (!ReadCurve(f.at("curve"), fan.curve)) {
        why = "curve with fewer than 3 points, or flows that do not rise";
        return false;
    }
    if (fan.maxSpeed <= 0.0 || fan.outletArea <= 0.0 || fan.diameter <= 0) {
        why = "size, speed or outlet area not positive";
        return false;
    }
    fan.spectrumInlet = ReadBands(f.at("spectrumInlet"));
    fan.spectrumOutlet = ReadBands(f.at("spectrumOutlet"));
    fan.motorPower = f.at("motorPower").get<double>();
    fan.motorEfficiency = f.at("motorEfficiency").get<double>();
    fan.motorSpeed = f.at("motorSpeed").get<double>();
    fan.poles = f.at("poles").get<int>();
    fan.voltage = f.at("voltage").get<int>();
    fan.phases = f.at("phases").get<int>();
    fan.maxFrequency = f.at("maxFrequency").get<double>();
    fan.width = f.at("width").get<int>();
    fan.height = f.at("height").get<int>();
    fan.length = f.at("length").get<int>();
    fan.weight = f.at("weight").get<double>();
    fan.tempMin = f.at("tempMin").get<double>();
    fan.tempMax = f.at("tempMax").get<double>();
    fan.kFactor = f.at("kFactor").get<double>();
    fan.price = f.value("price", 0.0);
    for (const auto& [key, value] : f.at("tags").items())
        fan.tags[key] = value.get<std::string>();
    return true;
}

} // namespace

bool FanCatalogue::Load(const QString& file, QString& error)
{
    m_fans.clear();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Fan data file %1 cannot be opened: %2").arg(file, in.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
    const json doc = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (doc.is_discarded() || !doc.contains("fans") || !doc.at("fans").is_array()) {
        error = QStringLiteral("Fan data file %1 is not a fan table").arg(file);
        return false;
    }
    std::vector<FanModel> fans;
    for (const auto& f : doc.at("fans")) {
        FanModel fan;
        std::string why;
        bool ok = false;
        try {
            ok = ReadFan(f, fan, why);
        } catch (const json::exception& e) {
            why = e.what();
        }
        if (!ok) {
            error = QStringLiteral("Fan data file %1, fan %2: %3")
                        .arg(file).arg(fans.size() + 1).arg(QString::fromStdString(why));
            return false;
        }
        fans.push_back(std::move(fan));
    }
    m_fans = std::move(fans);
    return true;
}

const FanModel* FanCatalogue::FindByCode(const std::string& code) const
{
    for (const auto& fan : m_fans)
        if (fan.code == code)
            return &fan;
    return nullptr;
}
