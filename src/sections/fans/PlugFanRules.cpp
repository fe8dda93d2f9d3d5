#include "sections/fans/PlugFanRules.h"

#include <array>

namespace {

constexpr double kDoorPanel = 610.0;        // mm with its corner
constexpr double kLeastRest = 150.0;        // mm the door panel must leave beside it
constexpr double kShortPlugPanel = 730.0;   // mm: below this the door panel is the plug length

struct OpeningRow
{
    int diameter;
    double opening;
};

constexpr std::array<OpeningRow, 13> kOpenings{{
    {315, 300.0}, {355, 385.0}, {400, 385.0}, {450, 465.0}, {500, 465.0}, {560, 660.0}, {630, 660.0},
    {710, 750.0}, {800, 750.0}, {900, 950.0}, {1000, 950.0}, {1120, 1200.0}, {1250, 1200.0},
}};

} // namespace

double PlugFanRules::PlugLength(int installationLength)
{
    constexpr int kShortAllowanceFrom = 580;
    constexpr int kShortAllowanceTo = 590;
    const bool shortAllowance = installationLength >= kShortAllowanceFrom && installationLength < kShortAllowanceTo;
    const int centimetres = installationLength / 10 + (shortAllowance ? 11 : 12);
    return centimetres * 10.0;
}

double PlugFanRules::BulkheadOpening(int diameter)
{
    for (const OpeningRow& row : kOpenings) {
        if (row.diameter == diameter)
            return row.opening;
    }
    return 0.0;
}

double PlugFanRules::StandardDoorPanel(const Place& p)
{
    const double panel = kDoorPanel - p.corner;
    return p.length - panel - p.corner < kLeastRest ? p.length : panel;
}

double PlugFanRules::DoorPanelLength(const Place& p)
{
    double panel = StandardDoorPanel(p);
    if (!p.plug)
        return panel;
    if (p.plugLength - p.corner < kShortPlugPanel)
        panel = p.plugLength;
    if ((!p.endsModule && !p.upperDeck) || (!p.startsModule && p.upperDeck))
        panel += p.corner;
    return panel;
}

double PlugFanRules::DivisionPanelLength(const Place& p)
{
    double panel = StandardDoorPanel(p);
    if (!p.plug)
        return panel;
    if (p.plugLength - p.corner < kShortPlugPanel)
        panel = p.corner + p.plugLength;
    if (!p.endsModule)
        panel += p.corner;
    if (!p.outletOffset)
        return p.length - p.corner;
    // A fan shortened by half its impeller beside a plenum leaves its door no more room than
    // the fan between the profile at its start, where its bulkhead stands, and, where its module
    // goes on, its end ring: the door does not run on into the plenum or the next section.
    const double room = p.length - (p.endsModule ? 0.0 : p.corner);
    return panel > room ? room - p.corner : panel;
}
