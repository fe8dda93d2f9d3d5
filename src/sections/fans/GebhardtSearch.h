#pragma once
// Fan selection at the second maker: the 34 arguments of each calculation variant (eight for
// housed belt-driven fans, six for plug fans) built as the maker's service reads them, and its
// result text read one record a line, each value found after the first occurrence of its key and
// read up to the next field separator (so values carry decimal points, as the service writes
// them). Records that do not describe a running fan, blank ones included, give no candidate; plug
// fans follow the maker's designation and size-code rules (GebhardtPlugFans).
// Stateless.
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanDutyPoint.h"

#include <optional>
#include <string>
#include <vector>

class GebhardtService;

namespace GebhardtSearch {

struct Call
{
    std::string motorMaker;               // set before the calculation ("" none)
    std::vector<std::string> arguments;   // the 34 arguments in order
};

constexpr const char* kTextNotRunning = "GEBHARDT selection software is not running";

// %, the motor margin the maker sizes with: a housed fan's at least 10 %, a plug fan's as set.
double MotorMargin(const FanDutyPoint& duty);
int VariantCount(const FanDutyPoint& duty);
// The call of `variant`; `productive` says whether an earlier variant found fans (the plug-fan
// variants before the Marathon one then ask for any motor on a 50/60 Hz supply, and the
// direct-driven ones without a size limit). A housed fan of another type than the three housed
// series is asked without a series.
Call BuildCall(const FanDutyPoint& duty, int variant, bool productive);
// The candidates of one result text, at most 30: records that run (speed and flow above 0, speed
// below the maximum), and, for plug fans, have their motor.
std::vector<FanCandidate> ParseResult(const std::string& result, const FanDutyPoint& duty);
// Runs every variant with polynomials off and lists their candidates; none when the service does
// not answer (kTextNotRunning), as it is asked before each calculation.
std::optional<std::vector<FanCandidate>> Search(GebhardtService& service, const FanDutyPoint& duty);

} // namespace GebhardtSearch
