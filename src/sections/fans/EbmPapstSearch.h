#pragma once
// Fan selection at the third maker: the single-fan product search, then the duty point of every
// product found (speed, powers, efficiency, octave bands) and its installation data from the
// catalogue's plug-fan table ([VENTILATORI EBM]: sizes, weight, nozzle factor, offered). Texts
// are ";"-separated; numbers with a decimal comma are read too. Stateless.
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanDutyPoint.h"

#include <optional>
#include <string>
#include <vector>

class EbmPapstLibrary;

namespace EbmPapstSearch {

struct Product
{
    std::string code;
    std::string type;
};

std::string BuildSearchRequest(const FanDutyPoint& duty);
// The products of a search answer, 8 fields each; a product without a code is left out.
std::vector<Product> ParseProducts(const std::string& answer);
std::string BuildDutyRequest(const FanDutyPoint& duty, const std::string& code);
// The candidate of one duty-point answer (27 fields); empty when a field is missing or not a
// number, or the fan does not run (speed, flow or shaft power not above 0).
std::optional<FanCandidate> ParseDuty(const std::string& answer, const FanDutyPoint& duty, const Product& product);
std::vector<FanCandidate> Search(EbmPapstLibrary& library, const FanDutyPoint& duty);

} // namespace EbmPapstSearch
