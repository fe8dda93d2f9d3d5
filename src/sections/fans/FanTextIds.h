#pragma once
// Text ids of the fan section's messages, captions and description rows (language tables).
namespace FanTextIds {

constexpr int kTextTemperatureOutOfRange = 90153;   // air temperature outside the fans' limits
constexpr int kTextNoCandidate = 104088;            // no fan found for the duty point
constexpr int kTextForwardCurvedPressure = 30140;   // warning: a forward-curved fan at 1000 Pa or more
constexpr int kTextAboveMaxSpeed = 102770;          // warning: the fan turns faster than its maximum
constexpr int kTextArticleMissing = 104087;         // the plug fan's article is not in the price list
constexpr int kTextArticleWithoutPrice = 168350;    // neither the article nor its -IE1 variant has a price
constexpr int kTextMountsItem = 104106;             // price row: anti-vibration mounts
constexpr int kTextReversed = 166600;               // view: turn the fan round
constexpr int kTextMotorType = 14655;               // view: motor type
constexpr int kTextArrangement = 104089;            // view: fan arrangement
constexpr int kTextSingleFans = 14100;              // view: arrangement without stand-by fans
constexpr int kTextWithStandby = 14110;             // view: arrangement with stand-by fans
constexpr int kTextNoMotor = 104060;                // no motor or no belt drive for the fan
constexpr int kTextLargeMotor = 104065;             // motor above 45 kW on a belt drive
constexpr int kTextNoInverter = 104070;             // no inverter large enough for the motor
constexpr int kTextNoIsolator = 104075;             // no isolator switch large enough
constexpr int kTextNoBaseFrame = 168340;            // no base frame for the fan and motor
constexpr int kTextFanGone = 104080;                // the stored fan is no longer in the fan data
constexpr int kTextWallDoesNotFit = 104086;         // the stored fan wall no longer fits its part
constexpr int kTextDutyChanged = 104085;            // the duty point changed since the fan was chosen
constexpr int kTextDropUnknown = 104141;            // a section's drop on the fan's side cannot be computed
// The inputs of a chosen fan's duty point, as its message names the one that changed.
constexpr int kTextInternalDropInput = 210000;      // the internal drop of the sections on its air path
constexpr int kTextUsefulStaticInput = 210001;      // the useful static pressure
constexpr int kTextExtraPressureInput = 210002;     // the extra pressure allowance
constexpr int kTextAirPressureInput = 210003;       // the air pressure at the unit's altitude
constexpr int kTextAirTemperatureInput = 210004;    // the air temperature the fan is chosen for
constexpr int kTextDutyPressureInput = 210005;      // the whole pressure the fan is chosen for
constexpr int kTextFanChosen = 104090;              // fan chosen (status)
constexpr int kTextNoFanChosen = 104095;            // the section has no fan yet
constexpr int kTextFanItem = 104100;                // price row: fan
constexpr int kTextMotorItem = 104101;              // price row: motor
constexpr int kTextDriveItem = 104102;              // price row: pulleys and belts
constexpr int kTextInverterItem = 104103;           // price row: inverter
constexpr int kTextIsolatorItem = 104104;           // price row: isolator switch
constexpr int kTextBaseItem = 104105;               // price row: base frame and rails
constexpr int kTextStandbyDamperItem = 104107;      // price row: shut-off dampers of the stand-by fans
constexpr int kTextInsulationItem = 104164;         // price row: further insulation
// Quotation rows of the belt drive: its two pulleys, their taper bushes and the belt.
constexpr int kTextMotorPulley = 104160;
constexpr int kTextFanPulley = 104161;
constexpr int kTextBush = 104162;
constexpr int kTextBelt = 104163;

constexpr int kTextDutyGroup = 104110;             // view: "Duty point"
constexpr int kTextAirFlow = 104111;                // view: air flow label
constexpr int kTextInternalDrop = 104112;           // view: internal pressure drop label
constexpr int kTextUsefulStatic = 104113;           // view: useful static pressure
constexpr int kTextExtraPressure = 104114;          // view: extra pressure allowance
constexpr int kTextTemperature = 104115;            // view: air temperature
constexpr int kTextMotorMargin = 104116;            // view: motor margin
constexpr int kTextSelectionPressure = 104117;      // view: selection pressure label
constexpr int kTextMaker = 104118;                  // view: maker
constexpr int kTextFanCount = 104119;               // view: fans in the wall
constexpr int kTextStandby = 104120;                // view: stand-by fans
constexpr int kTextInverter = 104121;               // view: inverter option
constexpr int kTextIsolator = 104122;               // view: isolator option
constexpr int kTextBaseFrame = 104123;              // view: base frame option
constexpr int kTextSearch = 104125;                 // view: search button
constexpr int kTextChoose = 104126;                 // view: choose button
constexpr int kTextSelectionTab = 104127;           // view: the selection tab
constexpr int kTextChartWritten = 104139;           // the fan chart was written to %1
constexpr int kTextChartNotWritten = 104140;        // the fan chart could not be written: %1
constexpr int kTextColumnFan = 104130;              // results grid columns, in order
constexpr int kTextColumnDiameter = 104131;
constexpr int kTextColumnSpeed = 104132;
constexpr int kTextColumnShaft = 104133;
constexpr int kTextColumnInput = 104134;
constexpr int kTextColumnEfficiency = 104135;
constexpr int kTextColumnSound = 104136;
constexpr int kTextColumnErp = 104137;
constexpr int kTextColumnPrice = 104138;

constexpr int kTextDescDuty = 104150;               // description: flow, static and total pressure, speed
constexpr int kTextDescPowers = 104151;             // description: shaft and input power, efficiencies
constexpr int kTextDescBelt = 104152;               // description: motor, pulleys and belt
constexpr int kTextDescDirect = 104153;             // description: direct drive and its motor
constexpr int kTextDescSound = 104154;              // description: inlet and outlet sound power
constexpr int kTextDescErp = 104155;                // description: the ErP tier met
constexpr int kTextDescErpNotMet = 104156;          // description: no ErP tier met

} // namespace FanTextIds
