#include "exchange/JobOrderSelection.h"

namespace {
constexpr int kLetters = 26;
constexpr int kFirstDoubled = 27;
constexpr int kCentury = 2000;
} // namespace

namespace JobOrderSelection {

QString UnitLetter(int place)
{
    if (place < 1)
        return {};
    if (place < kFirstDoubled)
        return QString(QChar(u'A' + (place - 1)));
    const int prefix = (place - kFirstDoubled) / kLetters + 1;
    const int letter = (place - kFirstDoubled) % kLetters;
    return QString(prefix, u'A') + QChar(u'A' + letter);
}

QString UnitNumber(const QString& offerNumber, int offerYear, int place)
{
    return QStringLiteral("%1-%2/%3")
        .arg(offerNumber)
        .arg(offerYear - kCentury, 2, 10, QLatin1Char('0'))
        .arg(UnitLetter(place));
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
