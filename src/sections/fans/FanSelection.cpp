#include "sections/fans/FanSelection.h"

#include "makers/CMakerEngines.h"
#include "sections/fans/EbmPapstSearch.h"
#include "makers/fans/ErpEfficiency.h"
#include "sections/fans/FanCandidateOrder.h"
#include "sections/fans/FanChartBuilder.h"
#include "sections/fans/FanListPrice.h"
#include "sections/fans/FanMotorTechnology.h"
#include "sections/fans/FanWallFit.h"
#include "sections/fans/GebhardtSearch.h"
#include "sections/fans/ZiehlAbeggSearch.h"


namespace {

// The maker's candidates; `problem` says why a maker that could not be asked gave none.
std::vector<FanCandidate> Search(CMakerEngines& engines, const FanDutyPoint& duty, FanMaker maker, QString& problem)
{
    switch (maker) {
    case FanMaker::ZiehlAbegg:
        return ZiehlAbeggSearch::Search(engines.FanSelect(), duty, ZiehlAbeggSearch::Account::FromEnvironment());
    case FanMaker::EbmPapst:
        return EbmPapstSearch::Search(engines.PlugFans(), duty);
    case FanMaker::Gebhardt:
        break;
    }
    std::optional<std::vector<FanCandidate>> fans = GebhardtSearch::Search(engines.FanService(), duty);
    if (fans)
        return std::move(*fans);
    problem = QLatin1String(GebhardtSearch::kTextNotRunning);
    return {};
}

// The largest impeller the unit size takes for `fan`: a housed fan's limit, a plug fan's, or the
// EC plug fans' for the third maker's fans and the first maker's EC ("GR") and PMblue IE4 fans;
// the second maker's plug fans 20 mm more (40 mm with stand-by fans). 0: no limit known.
int SizeLimit(const FanCandidate& fan, const FanDutyPoint& duty)
{
    constexpr int kSecondMakerAllowance = 20, kSecondMakerStandbyAllowance = 40;   // mm
    const FanDutyPoint::SizeLimits& l = duty.sizeLimits;
    const bool standby = duty.standby > 0;
    if (fan.beltDriven)
        return standby ? l.housedStandby : l.housed;
    const FanMotorTechnology motor = FanMotorTechnology::Of(fan);
    const bool ec = fan.maker == FanMaker::EbmPapst ||
                    (fan.maker == FanMaker::ZiehlAbegg && (fan.designation.contains(QLatin1String("GR")) || motor.permanentMagnet));
    if (ec)
        return standby ? l.plugEcStandby : l.plugEc;
    const int plug = standby ? l.plugStandby : l.plug;
    if (fan.maker == FanMaker::Gebhardt && plug > 0)
        return plug + (standby ? kSecondMakerStandbyAllowance : kSecondMakerAllowance);
    return plug;
}

// A fan the unit size cannot take (an impeller above its limit), or that would run at or above
// its highest speed, is not offered.
bool Buildable(const FanCandidate& fan, const FanDutyPoint& duty)
{
    const int limit = SizeLimit(fan, duty);
    return (limit <= 0 || fan.diameter <= limit) && (fan.maxSpeed <= 0.0 || fan.speed < fan.maxSpeed);
}

// A fan with stand-by fans needs 3.2 impeller diameters of the part's outer width; the fans of a
// wall must fit their share of the part. A fitting candidate keeps its wall's rows and columns.
bool Fits(FanCandidate& fan, const FanDutyPoint& duty)
{
    if (duty.standby > 0 && FanSelection::kStandbyWidthFactor * fan.diameter > duty.partWidth)
        return false;
    if (duty.fanCount <= 1)
        return true;
    const FanWallLayout wall = FanWallFit::Check(duty.fanCount, fan, duty.partBase, duty.partHeight, fan.diameter);
    fan.wallRows = wall.rows;
    fan.wallColumns = wall.columns;
    return wall.Fits();
}

} // namespace

void FanSelection::JudgeErp(const CMakerEngines& engines, FanCandidate& fan)
{
    if (fan.erpYear != FanCandidate::kErpNotJudged)
        return;
    if (const FanModel* model = FanChartBuilder::FindModel(engines, fan))
        fan.erpYear = ErpEfficiency::OptimumTier(*model);
}

FanSelectionRow FanSelection::RowOf(const FanCandidate& fan, const FanDutyPoint& duty, std::optional<double> multiplier)
{
    FanSelectionRow row;
    row.fan = fan;
    // A belt-driven fan is rated with the catalogue motor its choice would fit.
    const std::optional<FanMotor> motor = fan.beltDriven
        ? FanMotor::Choose(fan.shaftPower, duty.motorMargin, FanMotor::TypeForSpeed(fan.speed)) : std::nullopt;
    row.powers = FanPowers::Compute(fan, false, duty.RunningFans(), motor ? &*motor : nullptr);
    row.price = FanListPrice::Of(fan, row.priceReason, multiplier);
    return row;
}

std::vector<FanSelectionRow> FanSelection::Run(CMakerEngines& engines, const FanDutyPoint& duty, FanMaker maker,
                                               QString& problem)
{
    problem.clear();
    std::vector<FanSelectionRow> rows;
    if (!duty.IsTemperatureAccepted() || duty.flow <= 0.0)
        return rows;
    // Only the second maker's prices go through the multiplier.
    const std::optional<double> multiplier =
        maker == FanMaker::Gebhardt ? std::optional<double>(FanListPrice::Multiplier()) : std::nullopt;
    for (FanCandidate& fan : Search(engines, duty, maker, problem)) {
        if (!Buildable(fan, duty) || !Fits(fan, duty))
            continue;
        FanSelection::JudgeErp(engines, fan);
        rows.push_back(RowOf(fan, duty, multiplier));
    }
    FanCandidateOrder::Sort(rows, duty.IsPlugFan());
    return rows;
}
