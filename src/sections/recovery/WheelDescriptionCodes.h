#pragma once
// The data-sheet values of a rotary-wheel section by their "/v" code: the two streams (flow,
// inlet state, outlet, drop, power, efficiencies) at the design state and, with the summer
// check, at the summer states; the wheel (model and count, by-pass damper, drive, rotor speed)
// and its Ecodesign reference drops. Empty for a code the wheel does not answer (the common
// recovery codes then decide). Reads the section; UI thread only.
#include <QString>
#include <optional>

class CRecupRotativoSect;

class WheelDescriptionCodes
{
public:
    explicit WheelDescriptionCodes(const CRecupRotativoSect& wheel) : m_wheel(wheel) {}

    std::optional<QString> Value(int code) const;

private:
    std::optional<QString> DesignValue(int code) const;
    std::optional<QString> SummerValue(int code) const;
    std::optional<QString> WheelValue(int code) const;

    const CRecupRotativoSect& m_wheel;
};
