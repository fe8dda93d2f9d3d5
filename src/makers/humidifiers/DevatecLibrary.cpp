#include "makers/humidifiers/DevatecLibrary.h"

#include "makers/humidifiers/SteamHumidifierEngine.h"
#include "platform/NumberUtil.h"
#include "platform/TextFieldReaders.h"

namespace {

constexpr int kElmc = 1;
constexpr int kRth = 2;
constexpr int kRthLc = 3;
const QString kSeparator = QStringLiteral(":");

int FamilyOf(const QString& code)
{
    if (code.startsWith(QLatin1String("RTH-LC")))
        return kRthLc;
    return code.startsWith(QLatin1String("RTH")) ? kRth : kElmc;
}

QString Joined(const QStringList& fields)
{
    return fields.join(kSeparator);
}

} // namespace

DevatecLibrary::DevatecLibrary(std::vector<ProducerRow> rows)
    : m_rows(std::move(rows))
{
}

QString DevatecLibrary::getHumidifierSolution(int steam) const
{
    if (steam <= 0)
        return {};
    const auto producers = SteamHumidifierEngine::ProducersFor(steam, m_rows, kFamilyRows);
    if (producers.empty())
        return {};
    const infoproduttore& p = producers.front();
    return Joined({QString::number(steam), QString::number(p.numUnita), QString::number(FamilyOf(p.codice)),
                   QString::number(p.potenza)});
}

QString DevatecLibrary::getManifoldSolution(const QString& solution, double height, double width) const
{
    qsizetype pos = 0;
    const double steam = StrToDouble(NextField(solution, pos, kSeparator));
    if (steam <= 0.0)
        return {};
    const auto manifolds = SteamHumidifierEngine::DistributorsFor(steam, width, height);
    if (manifolds.empty())
        return {};
    const infodistributore& m = manifolds.front();
    const int diameter = SteamHumidifierEngine::LanceDiameter(steam / m.numLance);
    return Joined({QString::number(m.numLance), QString::number(diameter), QString::number(m.lunghezza),
                   QString::number(m.capacita)});
}

double DevatecLibrary::getMixingLenght(double steam, double velocity, double outletRh, double lanceLength)
{
    if (lanceLength <= 0.0)
        return 0.0;
    return SteamHumidifierEngine::AbsorptionDistance(steam / (lanceLength / 1000.0), velocity, outletRh) / 1000.0;
}
