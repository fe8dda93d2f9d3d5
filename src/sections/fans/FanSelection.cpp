#include "sections/fans/FanSelection.h"

#include "makers/CMakerEngines.h"
#include "sections/fans/EbmPapstSearch.h"
#include "sections/fans/FanListPrice.h"
#include "sections/fans/GebhardtSearch.h"
#include "sections/fans/ZiehlAbeggSearch.h"

#include <algorithm>

namespace {

std::vector<FanCandidate> Search(CMakerEngines& engines, const FanDutyPoint& duty, FanMaker maker)
{
    switch (maker) {
    case FanMaker::ZiehlAbegg:
        return ZiehlAbeggSearch::Search(engines.FanSelect(), duty, ZiehlAbeggSearch::Account::FromEnvironment());
    case FanMaker::EbmPapst:
        return EbmPapstSearch::Search(engines.PlugFans(), duty);
    case FanMaker::Gebhardt:
        break;
    }
    return GebhardtSearch::Search(engines.FanService(), duty);
}

bool Fits(const FanCandidate& fan, const FanDutyPoint& duty)
{
    return duty.standby == 0 || FanSelection::kStandbyWidthFactor * fan.diameter <= duty.partWidth;
}

} // namespace

FanSelectionRow FanSelection::RowOf(const FanCandidate& fan, const FanDutyPoint& duty, std::optional<double> multiplier)
{
    FanSelectionRow row;
    row.fan = fan;
    row.powers = FanPowers::Compute(fan, false, duty.RunningFans());
    row.price = FanListPrice::Of(fan, row.priceReason, multiplier);
    return row;
}

std::vector<FanSelectionRow> FanSelection::Run(CMakerEngines& engines, const FanDutyPoint& duty, FanMaker maker)
{
    std::vector<FanSelectionRow> rows;
    if (!duty.IsTemperatureAccepted() || duty.flow <= 0.0)
        return rows;
    // Only the second maker's prices go through the multiplier.
    const std::optional<double> multiplier = maker == FanMaker::Gebhardt ? FanListPrice::Multiplier() : std::nullopt;
    for (const FanCandidate& fan : Search(engines, duty, maker)) {
        if (!Fits(fan, duty))
            continue;
        FanSelectionRow row = RowOf(fan, duty, multiplier);
        // The first maker's fans are offered only with a price of the price list.
        if (maker == FanMaker::ZiehlAbegg && !row.price)
            continue;
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const FanSelectionRow& a, const FanSelectionRow& b) {
        return a.fan.staticEfficiency > b.fan.staticEfficiency;
    });
    return rows;
}
