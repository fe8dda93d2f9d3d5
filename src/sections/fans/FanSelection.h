#pragma once
// The fan selection of a section's duty point at one maker: the maker's search through its
// library, then for every candidate its list price and its input powers and ErP check, in the
// order of FanCandidateOrder. Candidates are copies: the section is not touched. A candidate is
// kept only when the unit size takes it (its impeller within the size's limit for the fan's kind,
// VENTMAX and the like; a speed below the fan's highest) and it fits the part: with stand-by fans
// 3.2 impeller diameters of the part's width, in a fan wall each fan its share of the part's face
// (FanWallFit).
// Stateless; UI thread (the makers' libraries are called synchronously).
#include "platform/Currency.h"
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanDutyPoint.h"
#include "sections/fans/FanPowers.h"

#include <optional>
#include <vector>

class CMakerEngines;

struct FanSelectionRow
{
    FanCandidate fan;
    FanPowers powers;
    std::optional<Currency> price;   // list price of one fan; empty with `priceReason`
    QString priceReason;
};

namespace FanSelection {

constexpr double kStandbyWidthFactor = 3.2;   // impeller diameters a wall with a stand-by fan needs

// No candidate for a duty point that is no physical point (temperature outside the limits, no flow);
// none, with `problem` saying why, when the maker's service does not answer.
std::vector<FanSelectionRow> Run(CMakerEngines& engines, const FanDutyPoint& duty, FanMaker maker, QString& problem);
// The ErP tier of a fan the maker did not class: the tier its curve meets at its optimum point
// (Regulation (EU) 327/2011 judges a fan there); left unjudged when the fan data lack the fan.
void JudgeErp(const CMakerEngines& engines, FanCandidate& fan);
// The row of one candidate (price, powers), as Run makes it; used again when a stored fan is shown.
FanSelectionRow RowOf(const FanCandidate& fan, const FanDutyPoint& duty, std::optional<double> multiplier);

} // namespace FanSelection
