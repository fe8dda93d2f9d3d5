#pragma once
// Fan selection at the third maker: the single-fan product search (the fan-wall search for more
// than one fan, whose walls come with their rows and columns), then the duty point of every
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

// A product of a fan-wall search: the product and the wall's rows and columns as the library
// lays it out (a wall of four in two rows of three takes two columns).
struct WallProduct
{
    Product product;
    int rows = 0, columns = 0;
};

std::string BuildSearchRequest(const FanDutyPoint& duty);
// The products of a search answer, 8 fields each; a product without a code is left out.
std::vector<Product> ParseProducts(const std::string& answer);
// The fan-wall search (37 fields): whole flow, pressure, stand-by fans, the part's outer size, the
// fan count, density and temperature.
std::string BuildWallRequest(const FanDutyPoint& duty);
// The products of a fan-wall answer: code, 18 wall fields (14 rows, 15 columns), 40 detail
// fields, a line feed and the type text; a product without a code or a whole record is left out.
std::vector<WallProduct> ParseWallProducts(const std::string& answer);
// The columns a wall of `fans` stands in as the library lays it out in `rows` by `columns`: a wall
// of four laid out in two rows of three stands in two rows of two.
int WallColumns(int fans, int rows, int columns);
std::string BuildDutyRequest(const FanDutyPoint& duty, const std::string& code);
// The candidate of one duty-point answer (27 fields); empty when a field is missing or not a
// number, or the fan does not run (speed, flow or shaft power not above 0).
std::optional<FanCandidate> ParseDuty(const std::string& answer, const FanDutyPoint& duty, const Product& product);
std::vector<FanCandidate> Search(EbmPapstLibrary& library, const FanDutyPoint& duty);

} // namespace EbmPapstSearch
