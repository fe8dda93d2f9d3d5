#pragma once
// The plate exchanger's answers corrected for two unit sizes of the range: size class 1 (a
// supply flow of 2500 to 3500 m³/h on machine 5) and 3 (4700 to 5300 m³/h on machine 9); other
// sizes keep the answers as read. Efficiencies, powers and the temperature changes across the
// pack are scaled by A (1.03, 0.93), the drops by F1 and F2 (class 1: R + 1.1 and R + 0.85, with R
// the casing width the pack leaves free, (W − pack length) / W; class 3: 1).
// The outlet humidities follow the scaled temperatures: each outlet keeps the water the pack left
// in it, unless its new temperature cannot hold that water; then it leaves saturated and the
// surplus joins the condensate of its side. Keeps the request it was made for; a plain value.
#include "makers/recovery/PlateExchangerRequest.h"

struct PlateExchangerSolution;

class PlateSizeClassCorrection
{
public:
    // For answers to `request` in a unit of size class `sizeClass` (UnitSizeClass) whose supply part is
    // `outerWidth` mm wide outside; a width of 0 or less corrects nothing.
    PlateSizeClassCorrection(const PlateExchangerRequest& request, int sizeClass, double outerWidth);

    void Apply(PlateExchangerSolution& s) const;

private:
    struct Stream
    {
        double flow;          // m³/h at standard density
        double inletTemp;     // °C
        double inletHumidity; // %
    };
    // The outlet of `stream` at the scaled temperature `temp`: its humidity (truncated, %) and its
    // condensate (kg/h) from the water the answer left in it (`condensate` kg/h taken out).
    void FollowTemperature(const Stream& stream, double temp, int& humidity, double& condensate) const;

    PlateExchangerRequest m_request;
    int m_nClass;
    double m_dWidth;
};
