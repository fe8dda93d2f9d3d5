#include "exchange/JobOrderSelection.h"

#include "offer/UnitPlaceLetters.h"

namespace {
constexpr int kCentury = 2000;
} // namespace

namespace JobOrderSelection {

QString UnitNumber(const QString& offerNumber, int offerYear, int place)
{
    return QStringLiteral("%1-%2/%3")
        .arg(offerNumber)
        .arg(offerYear - kCentury, 2, 10, QLatin1Char('0'))
        .arg(UnitPlaceLetters::Of(place));
}

int PreselectedDestination(int offerDestination)
{
    return offerDestination == kNoDestination || offerDestination == 0 ? kDefaultDestination : offerDestination;
}

void Apply(std::vector<RigheOffertaS>& units, const std::vector<bool>& ticked, const std::vector<QString>& codes)
{
    for (size_t i = 0; i < units.size(); ++i) {
        units[i].Flag = i < ticked.size() && ticked[i];
        if (units[i].Flag && i < codes.size())
            units[i].NComm = codes[i];
    }
}

} // namespace JobOrderSelection
