#pragma once
// The sound power that leaves a unit: for the supply fan and the return fan (the last fan of
// each part), in eight octave bands at the fan's inlet side and at its outlet side, the fan's
// own sound power less the attenuation of the sections between the fan and the unit's openings
// (the first 50 mm of outlet-side sections do not attenuate), the casing's attenuation per
// metre of the sections' length on that side (by the cross-section of the fan's part), a fan
// wall's own and, on the inlet side, the fan's inlet's (each its [ATTENUAZIONI_SEZ] row); and the
// sound the loudest fan radiates through the casing: its outlet spectrum less the casing panels'
// row (by their thickness and insulation) and a fan wall's (63 Hz band left out); each spectrum
// with its A-weighted total (IEC 61672-1 weights), totals of 10 dB(A) or less stored as 0. Each section attenuates by the
// octave values it holds (its kind's row, as its catalogue load set them). Works on a borrowed
// unit for one call; UI thread only.
#include <array>

class COffer;

class UnitSoundLevels
{
public:
    using Spectrum = std::array<double, 9>;     // 8 bands in dB, then the dB(A) total
    using Result = std::array<Spectrum, 5>;
    static constexpr int kSupplyInlet = 0;
    static constexpr int kSupplyOutlet = 1;
    static constexpr int kReturnInlet = 2;
    static constexpr int kReturnOutlet = 3;
    static constexpr int kLoudestFan = 4;
    // The interface texts that name the five spectra, in their order.
    static constexpr std::array<int, 5> kSpectrumTexts{168047, 168048, 168049, 168050, 168051};

    static Result Calc(COffer& unit);
    // The A-weighted total of eight bands; 0 when it is 10 dB(A) or less.
    static double TotalA(const std::array<double, 8>& bands);
};
