#include "production/StandardPanelCodes.h"

#include "sections/core/SeriesConstants.h"

namespace {

struct Codes
{
    int width;
    const char* texts[6];   // texts 2, 3, 4, 6, 7, 8
    double corner;          // numbers 1 to 3
    double profile;         // numbers 4 to 7
    double n8, n9, n10;
};

constexpr Codes kCodes[] = {
    {40, {"P140-2500", "P240-2500", "AC430-2500", "PANN40", "DOOR240", "DOOR140"}, 60, 40, 25, 27, 40},
    {50, {"P150-2500", "P250-2500", "AC530-2500", "PANN50", "DOOR250", "DOOR150"}, 70, 50, 25, 10, 20},
    {70, {"P170-5000", "P270-5000", "ADP730-500", "PANN70", "DOOR270", "DOOR170"}, 90, 70, 50, 53.8, 70},
};

} // namespace

void StandardPanelCodes::Fill(StandardPartRecord& record, int profileWidth, int serie)
{
    const int p = profileWidth == -1 ? SeriesConstants::PanelProfileWidth(serie) : profileWidth;
    for (const Codes& c : kCodes) {
        if (c.width != p)
            continue;
        constexpr int textIndex[6] = {1, 2, 3, 5, 6, 7};
        for (int i = 0; i < 6; ++i)
            record.texts[static_cast<size_t>(textIndex[i])] = QString::fromLatin1(c.texts[i]);
        for (int i = 0; i < 3; ++i)
            record.numbers[static_cast<size_t>(i)] = c.corner;
        for (int i = 3; i < 7; ++i)
            record.numbers[static_cast<size_t>(i)] = c.profile;
        record.numbers[7] = c.n8;
        record.numbers[8] = c.n9;
        record.numbers[9] = c.n10;
        return;
    }
}
