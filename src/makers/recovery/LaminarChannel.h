#pragma once
// Fully developed laminar flow in the narrow channels of a heat-recovery matrix (plate gaps,
// wheel foil channels): the convective coefficient from a constant Nusselt number and the
// pressure drop from the constant f·Re of the channel shape plus entry and exit losses
// (Shah & London, Laminar Flow Forced Convection in Ducts, 1978; Incropera, Table 8.1).
// Pure functions, SI units.
class LaminarChannel
{
public:
    // Parallel plates, both walls at constant temperature: Nu = 7.54, Fanning f·Re = 24.
    static constexpr double kParallelPlatesNusselt = 7.54;
    static constexpr double kParallelPlatesFanningFRe = 24.0;
    // Sinusoidal foil channels of a wheel (aspect about 0.5): Nu ≈ 2.47, Fanning f·Re ≈ 13.0.
    static constexpr double kSineChannelNusselt = 2.47;
    static constexpr double kSineChannelFanningFRe = 13.0;
    // Entry plus exit loss coefficient of a matrix face, in channel velocity heads.
    static constexpr double kEntryExitLoss = 1.0;
    static constexpr double kLaminarReynoldsLimit = 2300.0;

    // h = Nu·k/Dh, W/(m²·K); `conductivity` W/(m·K), `hydraulicDiameter` m.
    static double HeatTransferCoefficient(double nusselt, double conductivity, double hydraulicDiameter);
    // Δp = 2·(f·Re)·μ·u·L/Dh² + K·ρ·u²/2, Pa; `viscosity` Pa·s, `velocity` m/s in the channel,
    // `length` m of flow path, `density` kg/m³.
    static double PressureDrop(double fanningFRe, double viscosity, double velocity, double length,
                               double hydraulicDiameter, double density, double minorLoss = kEntryExitLoss);
    // Re = ρ·u·Dh/μ.
    static double Reynolds(double density, double velocity, double hydraulicDiameter, double viscosity);
};
