#include "makers/fans/EbmPapstLibrary.h"

#include "makers/fans/FanEngine.h"
#include "makers/fans/FanText.h"

#include <QDir>
#include <algorithm>

namespace {

using FanText::Format;

std::string ListType(const FanModel& fan)
{
    return FanText::Replace(fan.type, "-", "");
}

void Add(std::string& out, const std::string& field)
{
    out += field;
    out += ';';
}

bool Fits(const FanModel& fan, double width, double height)
{
    return (width <= 0.0 || fan.width <= width) && (height <= 0.0 || fan.height <= height);
}

bool MotorCarries(const FanModel& fan, const FanOperatingPoint& op, double margin)
{
    return op.shaftPower * (1.0 + std::max(margin, 0.0) / 100.0) <= fan.motorPower;
}

// Rows and columns of a wall of `count` fans in the opening, every place taken by a fan (a
// wall of 9 is 3 x 3, never 2 x 5 with a place left empty): the most square arrangement that
// fits. False when none fits.
bool Arrange(const FanModel& fan, int count, double width, double height, int& rows, int& columns)
{
    int bestPlaces = 0, bestSpread = 0;
    for (int r = 1; r <= count; ++r) {
        const int c = (count + r - 1) / r;
        if (r * c != count)
            continue;
        if ((width > 0.0 && c * fan.width > width) || (height > 0.0 && r * fan.height > height))
            continue;
        const int places = r * c, spread = std::abs(r - c);
        if (bestPlaces == 0 || places < bestPlaces || (places == bestPlaces && spread < bestSpread)) {
            bestPlaces = places;
            bestSpread = spread;
            rows = r;
            columns = c;
        }
    }
    return bestPlaces > 0;
}

std::string WallRecord(const FanModel& fan, const FanOperatingPoint& one, int count, int standby, int rows,
                       int columns, double density, double temperature)
{
    const int running = count - standby;
    const FanOperatingPoint wall = FanEngine::ForCount(one, running);
    const double input = FanEngine::InputPower(one.shaftPower, fan.motorEfficiency);
    std::string r;
    Add(r, fan.code);
    for (const std::string& f : {std::to_string(count), std::to_string(running), std::to_string(standby),
                                 Format("%.0f", one.flow), Format("%.0f", one.speed), Format("%.0f", one.shaftPower * 1000.0),
                                 Format("%.0f", one.shaftPower * 1000.0 * running), Format("%.1f", one.staticEfficiency * 100.0),
                                 Format("%.1f", wall.lwaInlet), std::to_string(columns * fan.width), std::to_string(rows * fan.height),
                                 std::to_string(fan.width), std::to_string(fan.height), std::to_string(fan.diameter),
                                 std::to_string(rows), std::to_string(columns), Format("%.2f", density), Format("%.1f", temperature)})
        Add(r, f);
    for (double b : wall.octavesInlet)
        Add(r, Format("%.1f", b));
    for (double b : wall.octavesOutlet)
        Add(r, Format("%.1f", b));
    const double nozzle = fan.kFactor > 0.0 ? (one.flow / fan.kFactor) * (one.flow / fan.kFactor) : 0.0;
    for (double v : {wall.lwaInlet, wall.lwaOutlet, wall.lwInlet, wall.lwOutlet, one.totalPressure, one.dynamicPressure,
                     nozzle, fan.kFactor, input * 1000.0 * running, fan.motorPower * 1000.0, fan.maxSpeed, one.tipSpeed,
                     one.outletVelocity, fan.weight * count, static_cast<double>(fan.length), one.totalEfficiency * 100.0})
        Add(r, Format("%.1f", v));
    for (int i = 0; i < 8; ++i)
        Add(r, "0");   // reserved detail fields
    r += '\n';
    Add(r, ListType(fan));
    return r;
}

} // namespace

int EbmPapstLibrary::SetXmlPath(const std::string& folder)
{
    std::lock_guard lock(m_mutex);
    QString error;
    return m_catalogue.Load(QDir(QString::fromStdString(folder)).filePath(QStringLiteral("ebm-papst.json")), error) ? 0 : -1;
}

int EbmPapstLibrary::GetProductsPc(std::string& answer)
{
    std::lock_guard lock(m_mutex);
    answer.clear();
    for (const auto& fan : m_catalogue.Fans())
        Add(answer, fan.code);
    return static_cast<int>(m_catalogue.Fans().size());
}

int EbmPapstLibrary::SearchProducts(const std::string& request, std::string& answer)
{
    std::lock_guard lock(m_mutex);
    answer.clear();
    const auto f = FanText::Split(request, ';');
    if (f.size() < 13 || f[8] != "ebmpapst")
        return -1;
    const auto flow = FanText::Number(f[0]), pressure = FanText::Number(f[1]), margin = FanText::Number(f[2]);
    const auto density = FanText::Number(f[3]), width = FanText::Number(f[4]), height = FanText::Number(f[5]);
    if (!flow || !pressure || !margin || !density || !width || !height)
        return -1;
    int count = 0;
    for (const auto& fan : m_catalogue.Fans()) {
        if (!Fits(fan, *width, *height))
            continue;
        const auto op = FanEngine::Rate(fan, {*flow, *pressure, *density});
        if (!op || !MotorCarries(fan, *op, *margin))
            continue;
        for (const std::string& field : {fan.code, ListType(fan), std::to_string(fan.diameter), Format("%.0f", op->speed),
                                         Format("%.0f", op->shaftPower * 1000.0), Format("%.1f", op->staticEfficiency * 100.0),
                                         Format("%.1f", op->lwaInlet), Format("%.0f", fan.maxSpeed)})
            Add(answer, field);
        ++count;
    }
    return count;
}

int EbmPapstLibrary::CalculateFanGrid(const std::string& request, std::string& answer)
{
    std::lock_guard lock(m_mutex);
    answer.clear();
    const auto f = FanText::Split(request, ';');
    if (f.size() < 37 || f[2] != "100000")
        return -1;
    const auto flow = FanText::Number(f[0]), pressure = FanText::Number(f[1]), standby = FanText::Number(f[15]);
    const auto width = FanText::Number(f[16]), height = FanText::Number(f[17]), fans = FanText::Number(f[19]);
    const auto density = FanText::Number(f[26]), temperature = FanText::Number(f[28]);
    if (!flow || !pressure || !standby || !width || !height || !fans || !density || !temperature)
        return -1;
    const int count = static_cast<int>(*fans), spare = static_cast<int>(*standby);
    if (count < 1 || spare < 0 || spare >= count)
        return -1;
    int found = 0;
    for (const auto& fan : m_catalogue.Fans()) {
        int rows = 0, columns = 0;
        if (*temperature < fan.tempMin || *temperature > fan.tempMax || !Arrange(fan, count, *width, *height, rows, columns))
            continue;
        const auto op = FanEngine::Rate(fan, {*flow / (count - spare), *pressure, *density});
        if (!op || !MotorCarries(fan, *op, 0.0))
            continue;
        answer += WallRecord(fan, *op, count, spare, rows, columns, *density, *temperature);
        ++found;
    }
    return found;
}

int EbmPapstLibrary::GetCalculationFanAlonePc(const std::string& request, std::string& answer)
{
    std::lock_guard lock(m_mutex);
    answer.clear();
    const auto f = FanText::Split(request, ';');
    if (f.size() < 8 || f[5] != "23")
        return -1;
    const auto density = FanText::Number(f[3]), pressure = FanText::Number(f[6]), flow = FanText::Number(f[7]);
    if (!density || !pressure || !flow)
        return -1;
    const FanModel* fan = m_catalogue.FindByCode(f[0]);
    if (!fan)
        return 1;
    const auto op = FanEngine::Rate(*fan, {*flow * 3600.0, *pressure, *density});
    if (!op)
        return 2;
    const double input = FanEngine::InputPower(op->shaftPower, fan->motorEfficiency);
    for (double v : {op->speed, op->shaftPower * 1000.0, input * 1000.0, op->staticEfficiency * 100.0, op->tipSpeed,
                     op->totalEfficiency * 100.0, op->outletVelocity, op->lwaOutlet, op->lwaInlet, op->lwaOutlet})
        Add(answer, Format("%.2f", v));
    for (double b : op->octavesInlet)
        Add(answer, Format("%.1f", b));
    for (double b : op->octavesOutlet)
        Add(answer, Format("%.1f", b));
    answer += Format("%.1f", op->totalPressure);
    return 0;
}

int EbmPapstLibrary::GetTechnicalDataPc(const std::string& code, std::string& answer)
{
    std::lock_guard lock(m_mutex);
    answer.clear();
    const FanModel* fan = m_catalogue.FindByCode(code);
    if (!fan)
        return -1;
    Add(answer, fan->Tag("supplyText"));
    Add(answer, Format("%.0f", fan->motorPower * 1000.0));
    Add(answer, fan->Tag("nominalCurrent"));
    Add(answer, Format("%.0f", fan->maxSpeed));
    answer += fan->type;
    return 0;
}
