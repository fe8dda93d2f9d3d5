#include "sections/fans/FanReselection.h"

#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDutyPoint.h"

#include <algorithm>

namespace FanReselection {

Outcome Reselect(CVentMandata& fan, CMakerEngines& engines, QString& why)
{
    why.clear();
    if (fan.GetFanType() == FanDutyPoint::kPlugFan && fan.GetSettings().maker != FanMaker::EbmPapst)
        return Outcome::LeftToUser;
    const std::vector<FanSelectionRow> rows = fan.SelectFans(engines, why);
    if (rows.empty())
        return Outcome::LeftToUser;
    const QString model = fan.GetChosenFan() ? fan.GetChosenFan()->designation : QString();
    const auto same = std::find_if(rows.begin(), rows.end(),
                                   [&model](const FanSelectionRow& row) { return row.fan.designation == model; });
    QStringList messages;
    const auto rowOf = [&rows](auto it) { return static_cast<int>(it - rows.begin()) + 1; };
    if (same != rows.end() && fan.ChooseFan(same->fan, messages, rowOf(same)))
        return Outcome::Reselected;
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (fan.ChooseFan(it->fan, messages, rowOf(it)))
            return Outcome::Reselected;
    why = messages.join(QLatin1Char(' '));
    return Outcome::LeftToUser;
}

} // namespace FanReselection
