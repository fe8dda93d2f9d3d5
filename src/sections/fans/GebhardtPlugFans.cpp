#include "sections/fans/GebhardtPlugFans.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, int>, 14> kSizeCodes = {{
    {"2528", 288}, {"2831", 323}, {"3135", 363}, {"3540", 406}, {"4045", 455}, {"4550", 510}, {"5056", 570},
    {"5663", 640}, {"6371", 718}, {"7180", 808}, {"8090", 905}, {"9010", 1000}, {"1011", 1120}, {"1112", 1250}}};

struct RdpLimit
{
    int diameter;       // mm
    double motorPower;  // kW
    double maxSpeed;    // rpm
};

constexpr std::array<RdpLimit, 16> kRdpLimits = {{
    {280, 1.0, 2596}, {280, 2.0, 3174}, {280, 2.6, 3423}, {315, 1.0, 2140}, {315, 2.0, 2681}, {315, 2.6, 2903},
    {355, 1.0, 1726}, {355, 2.0, 2084}, {355, 2.6, 2429}, {355, 5.2, 2870}, {400, 2.0, 1698}, {400, 2.6, 1868},
    {450, 5.6, 1915}, {500, 5.7, 1655}, {560, 4.7, 1264}, {630, 3.8, 1002}}};

constexpr std::array<const char*, 5> kOfferedMarks = {"-J", "-N", "-BI", "PFP", "RDP"};
constexpr qsizetype kPowerDigits = 3;
constexpr double kSamePower = 1e-9;   // kW, the designation's power read as the table's

} // namespace

bool GebhardtPlugFans::IsOffered(const QString& designation)
{
    for (const char* mark : kOfferedMarks)
        if (designation.contains(QLatin1String(mark)))
            return true;
    return false;
}

std::optional<int> GebhardtPlugFans::DiameterOfSizeCode(const QString& code)
{
    for (const auto& [text, diameter] : kSizeCodes)
        if (code == QLatin1String(text))
            return diameter;
    return std::nullopt;
}

double GebhardtPlugFans::MotorPowerOf(const QString& designation)
{
    const qsizetype unit = designation.indexOf(QLatin1String("kW"));
    if (unit < kPowerDigits)
        return 0.0;
    bool ok = false;
    const double kw = designation.mid(unit - kPowerDigits, kPowerDigits).trimmed().toDouble(&ok);
    return ok ? kw : 0.0;
}

double GebhardtPlugFans::RdpMaxSpeed(int diameter, double motorPower)
{
    for (const RdpLimit& row : kRdpLimits)
        if (row.diameter == diameter && std::abs(row.motorPower - motorPower) < kSamePower)
            return row.maxSpeed;
    return 0.0;
}
