#pragma once
// Our rotary-wheel selection engine: for a request it rates the demo wheels (demo data) from 400 to
// 5000 mm in 100 mm steps (or the imposed diameter), each with its standard matrix and a deeper one
// (more efficiency for more drop, as a maker's range offers for units run at their nominal face
// velocity), whose casing leaves kFitMargin of the largest size allowed free (WheelMatrix), keeps
// those within the pressure drop on both streams that reach the efficiency asked (the design
// temperature efficiency, or the Ecodesign one: balanced dry flows at 5 °C / 25 °C, EN 308 and
// EU 1253/2014), and answers the three smallest (the cheapest), each with its reference figures,
// drive and check set. Calculate returns the number of solutions (1–3), 0 for none, or a failure
// status of 100 and above (RecoveryStatus). Not thread-safe; one engine per caller.
#include "makers/recovery/WheelRequest.h"
#include "makers/recovery/WheelSolution.h"

#include <vector>

class WheelMatrix;

class RotaryWheelEngine
{
public:
    static constexpr int kMaxSolutions = 3;
    static constexpr double kSmallestWheel = 400.0;   // mm, the smallest demo wheel
    static constexpr double kLargestWheel = 5000.0;
    static constexpr double kDiameterStep = 100.0;
    static constexpr int kNoPurgeCode = 10;           // SectorCode of a wheel without purge sector
    // mm of the largest size a wheel's casing must leave free: wheels whose casing does not are
    // not rated (the unit could not take them).
    static constexpr double kFitMargin = 100.0;
    static constexpr double kDiameterCodeOffset = 4.0;   // D = (code + 4) × 100 mm
    static constexpr double kMaxPressureDropLimit = 450.0;   // Pa
    static constexpr double kReferenceOutdoor = 5.0;   // °C
    static constexpr double kReferenceExhaust = 25.0;

    int Calculate(const WheelRequest& request);
    const std::vector<WheelSolution>& Solutions() const { return m_solutions; }

    // The casing side and the standard matrix depth of a wheel of `diameter` mm; its deep matrix.
    static double CasingSizeOf(double diameter);
    static double DepthOf(double diameter);
    static double DeepDepthOf(double diameter);
    static double PurgeAngleOf(int sectorCode);   // degrees

private:
    int Validate(const WheelRequest& request) const;
    std::vector<double> Diameters(const WheelRequest& request) const;
    WheelSolution Describe(const WheelRequest& request, const WheelMatrix& wheel, double diameter, double depth) const;
    // The wheel of `diameter` and `depth` mm when it keeps the drop and reaches the efficiency
    // asked; else `reason` says which it missed.
    bool Passes(const WheelRequest& request, const WheelMatrix& wheel, int& reason) const;

    std::vector<WheelSolution> m_solutions;
};
