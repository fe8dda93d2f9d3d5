#pragma once
// The electrical data of a fan and its own motor as the maker answers them: the supply (phases,
// nominal voltage, the voltage and current at the duty point), the nominal and largest currents,
// the operating and largest frequencies, the air temperatures the fan admits, and the motor's
// nominal and largest speeds, start-up time, frame size and poles. A field the maker does not
// answer stays 0. Plain value, kept with the chosen fan.
struct FanSupply
{
    double phases = 0.0;
    double nominalVoltage = 0.0;     // V
    double voltage = 0.0;            // V at the duty point
    double current = 0.0;            // A at the duty point
    double nominalCurrent = 0.0;     // A
    double maxCurrent = 0.0;         // A
    double frequency = 0.0;          // Hz at the duty point
    double maxFrequency = 0.0;       // Hz
    double minTemperature = 0.0;     // °C, lowest admissible air temperature
    double maxTemperature = 0.0;     // °C, highest admissible air temperature
    double motorSpeed = 0.0;         // rpm, the motor's nominal speed
    double motorMaxSpeed = 0.0;      // rpm, the motor's largest speed
    double startTime = 0.0;          // s, the motor's start-up time
    double motorMaxFrequency = 0.0;  // Hz, the largest frequency the motor's converter gives
    double temperatureRange = 0.0;   // °C, the temperature class of the motor
    double motorFrame = 0.0;         // the motor's frame size
    double motorPoles = 0.0;

    bool operator==(const FanSupply&) const = default;
};
