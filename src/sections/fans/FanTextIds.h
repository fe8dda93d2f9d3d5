#pragma once
// Text ids of the fan section's messages, captions and description rows (language tables).
namespace FanTextIds {

constexpr int kTextTemperatureOutOfRange = 90153;   // air temperature outside the fans' limits
constexpr int kTextNoCandidate = 30140;             // no fan found for the duty point
constexpr int kTextNoMotor = 104060;                // no motor or no belt drive for the fan
constexpr int kTextLargeMotor = 104065;             // motor above 45 kW on a belt drive
constexpr int kTextNoInverter = 104070;             // no inverter large enough for the motor
constexpr int kTextNoIsolator = 104075;             // no isolator switch large enough
constexpr int kTextNoBaseFrame = 168340;            // no base frame for the fan and motor
constexpr int kTextFanGone = 104080;                // the stored fan is no longer in the fan data
constexpr int kTextDutyChanged = 104085;            // the duty point changed since the fan was chosen
constexpr int kTextFanChosen = 104090;              // fan chosen (status)
constexpr int kTextNoFanChosen = 104095;            // the section has no fan yet
constexpr int kTextFanItem = 104100;                // price row: fan
constexpr int kTextMotorItem = 104101;              // price row: motor
constexpr int kTextDriveItem = 104102;              // price row: pulleys and belts
constexpr int kTextInverterItem = 104103;           // price row: inverter
constexpr int kTextIsolatorItem = 104104;           // price row: isolator switch
constexpr int kTextBaseItem = 104105;               // price row: base frame and rails

} // namespace FanTextIds
