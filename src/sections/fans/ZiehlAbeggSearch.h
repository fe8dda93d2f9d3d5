#pragma once
// Fan selection at the first maker: the "search" request of each of the three product passes
// (AC and AMblue plug fans, ECblue, PMblue IE4) built as the maker's library reads it, and its
// answer read object by object ("{" to the next "}") and key by key (the first occurrence of the
// key and its closing quote) into candidates. The account, when configured, comes from the
// environment (OVU_ZA_USERNAME, OVU_ZA_PASSWORD); it goes into the request only, never into a log.
// Stateless.
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanDutyPoint.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class ZiehlAbeggSelector;

namespace ZiehlAbeggSearch {

constexpr int kPassCount = 3;
constexpr int kMaxDiameter = 1250;   // mm, the largest impeller the unit takes

struct Account
{
    std::string username;
    std::string password;
    static Account FromEnvironment();
};

// The request text of `pass` (0, 1, 2); every value JSON-escaped.
std::string BuildRequest(const FanDutyPoint& duty, int pass, const Account& account);
// Whether an article may be offered: the price list holds it at a price above 0.
using PriceCheck = std::function<bool(const QString& article)>;
// The price list's check (CODINTERNO, first row of the code).
bool HasListPrice(const QString& article);

// The candidates of one pass's answer: objects whose article `priced` accepts, that are valid
// (IS_VALID 1, no ERROR_JSON), run (speed and flow above 0, speed not above the maximum), have
// their motor efficiency, and fit (size, voltage; the first pass's AC range takes no "P"
// article); of the fans alike (size, type family, range voltage, "A4" motor line) the one with
// the smallest motor, in the first one's place: an article without a price never displaces a
// priced one; the figures of size class 1 and 2 units corrected for how their fans stand in the
// casing (the request asks such a unit's fans for the pressure raised accordingly), and the
// mains-motor fans of a size class 1 unit drawing 1.11 times their input power. An answer
// without objects gives none.
std::vector<FanCandidate> ParseAnswer(const std::string& answer, const FanDutyPoint& duty, int pass,
                                      const PriceCheck& priced);   // UTF-8
std::vector<FanCandidate> ParseAnswer(const QString& answer, const FanDutyPoint& duty, int pass, const PriceCheck& priced);
// Runs the passes (the first one is left out for walls of more than two fans), each pass's
// candidates after the earlier passes', each checked against the price list (HasListPrice).
std::vector<FanCandidate> Search(ZiehlAbeggSelector& library, const FanDutyPoint& duty, const Account& account);

} // namespace ZiehlAbeggSearch
