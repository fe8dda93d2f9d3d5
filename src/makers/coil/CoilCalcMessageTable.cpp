#include "makers/coil/CoilCalcMessageTable.h"

#include <array>

namespace {
// Codes of rows 1 to 64; row k gives the text id 1140630 + 10·k.
constexpr std::array<int, 64> kRowCodes = {
    130, 131, 150, 151, 10100, 10200, 10300, 10305, 10306, 10310, 10400, 10500, 10600, 10700, 10750, 10800,
    10900, 11000, 11010, 11020, 11030, 11040, 11050, 11070, 11080, 11090, 11100, 11200, 11300, 11310, 11320,
    11330, 11340, 11350, 11360, 11370, 11380, 11390, 11400, 11401, 11402, 11403, 11404, 11405, 11410, 11420,
    11430, 11440, 11450, 11460, 11470, 11480, 19000, 40000, 41000, 41110, 41120, 41140, 41150, 41160, 41170,
    41180, 41190, 41100};
constexpr int kFirstRowCode = -99;
constexpr int kFirstRowText = 1140000;
constexpr int kPairRowCode = 11490;
constexpr int kPairRowText = 1141290;
}

std::optional<int> CoilCalcMessageTable::TextIdOf(int code, bool withPairRow)
{
    if (code == kFirstRowCode)
        return kFirstRowText;
    for (size_t k = 0; k < kRowCodes.size(); ++k)
        if (kRowCodes[k] == code)
            return 1140630 + 10 * static_cast<int>(k + 1);
    if (withPairRow && code == kPairRowCode)
        return kPairRowText;
    return std::nullopt;
}
