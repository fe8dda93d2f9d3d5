#pragma once
// Status codes of the two exchanger engines and the text ids the program shows for them.
// Plate engine (ErrorCode): 0 OK; 901–922 our own refusals, text ErrorCode × 10 + 1131000;
// 1001–1012 rating limits, text ErrorCode × 10 + 1130220; anything above 900 is a failure.
// Wheel engine (Calculate): 1–3 solutions, 0 none; 100–108 text 1140350 + 10 × (code − 100),
// 109–120 text 1141500 + 10 × (code − 109), 201–204 text 1142000 + 10 × (code − 201).
namespace RecoveryStatus {

// Plate engine.
constexpr int kPlateOk = 0;
constexpr int kPlateFailureAbove = 900;
constexpr int kPlateNoFlow = 901;             // an air flow is not above 0
constexpr int kPlateEqualTemperatures = 902;  // outdoor and exhaust at the same temperature
constexpr int kPlateSideTooSmall = 903;       // the largest side allowed is below the smallest plate
constexpr int kPlateLengthTooSmall = 904;     // the largest pack length allowed is below the shortest pack
constexpr int kPlatePressureDrop = 905;       // no pack within the pressure drop allowed
constexpr int kPlateEfficiency = 906;         // no pack reaches the efficiency asked
constexpr int kPlateFrost = 1001;             // rating limit: frost on the exhaust side without a by-pass

// Wheel engine.
constexpr int kWheelNoFlow = 100;
constexpr int kWheelEqualTemperatures = 101;
constexpr int kWheelPressureLimit = 102;      // the pressure drop allowed is outside 0…450 Pa
constexpr int kWheelTooLarge = 103;           // no wheel fits the largest size allowed
constexpr int kWheelPressureDrop = 104;       // no wheel within the pressure drop allowed
constexpr int kWheelEfficiency = 105;         // no wheel reaches the efficiency asked
constexpr int kWheelUnknownRotor = 109;       // a rotor type the engine does not know
constexpr int kWheelFirstFailure = 100;

// The text id of a plate ErrorCode; 0 for a code without a text.
inline int PlateTextId(int code)
{
    if (code >= 901 && code <= 922)
        return code * 10 + 1131000;
    if (code >= 1001 && code <= 1012)
        return code * 10 + 1130220;
    return 0;
}

// The text id of a wheel status; 0 for a code without a text.
inline int WheelTextId(int code)
{
    if (code >= 100 && code <= 108)
        return 1140350 + 10 * (code - 100);
    if (code >= 109 && code <= 120)
        return 1141500 + 10 * (code - 109);
    if (code >= 201 && code <= 204)
        return 1142000 + 10 * (code - 201);
    return 0;
}

} // namespace RecoveryStatus
