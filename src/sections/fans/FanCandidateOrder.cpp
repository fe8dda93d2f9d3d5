#include "sections/fans/FanCandidateOrder.h"

#include "platform/NumberUtil.h"
#include "sections/fans/FanRowCodes.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int kListedDecimals = 2;

// Keys that sort ascending: the motor code rises, the arrangement and the efficiency fall.
std::tuple<int, double> KeyOf(const FanCandidate& fan, bool plugFans)
{
    const int first = plugFans ? FanRowCodes::MotorCode(fan) : -FanRowCodes::ArrangementCode(fan);
    return {first, -RoundTo(kListedDecimals, FanCandidateOrder::ListedEfficiency(fan, plugFans))};
}

} // namespace

double FanCandidateOrder::ListedEfficiency(const FanCandidate& fan, bool plugFans)
{
    return plugFans ? fan.staticEfficiency : fan.TotalEfficiency();
}

void FanCandidateOrder::Sort(std::vector<FanSelectionRow>& rows, bool plugFans)
{
    std::stable_sort(rows.begin(), rows.end(), [plugFans](const FanSelectionRow& a, const FanSelectionRow& b) {
        return KeyOf(a.fan, plugFans) < KeyOf(b.fan, plugFans);
    });
}
