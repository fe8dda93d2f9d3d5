#pragma once
// Print-language text ids of the fan section's description values, short description and
// quotation rows.
namespace FanDescriptionTextIds {

constexpr int kTextSection = 93200;            // code 0: the section's caption
constexpr int kTextAbsorbedPower = 93260;      // code 5
constexpr int kTextForwardCurved = 93220;      // code 10 by the fan type
constexpr int kTextAirfoil = 93230;
constexpr int kTextPlugFan = 93235;
constexpr int kTextBackwardCurved = 93240;
constexpr int kTextDirectDrive = 14090;        // the second maker's arrangements
constexpr int kTextBeltDrive = 14120;
constexpr int kTextReturn = 10407;             // codes 11, 20
constexpr int kTextSupply = 10403;
constexpr int kTextSupplyCaption = 93180;      // code 29
constexpr int kTextEcMotor = 80381;            // code 54
constexpr int kTextPmMotor = 80382;
constexpr int kTextPmMotorSecondMaker = 80385;
constexpr int kTextAsynchronousMotor = 80383;
constexpr int kTextExtraInsulation = 12375;    // code 62
constexpr int kTextMaxFrequency = 102585;      // codes 89, 92
constexpr int kTextSpeedAtMaxFrequency = 102595;
constexpr int kTextIsolatorSmall = 101053;     // code 98
constexpr int kTextIsolatorTwoSpeed = 101054;
constexpr int kTextIsolatorNoInverter = 101060;
constexpr int kTextIsolatorLarge = 101061;
constexpr int kTextDoubleDoor = 12036;         // code 99
constexpr int kTextNozzle = 12215;             // code 100
constexpr int kTextStandbyDampers = 12566;     // code 101, "(V1)" the damper size
constexpr int kTextBeltDriveLine = 93270;      // code 103
constexpr int kTextRatingCaption = 10601;      // codes 10601 ... 10901
constexpr int kTextControlSignal = 52574;      // code 116
constexpr int kTextOutletHeight = 93360;       // code 181
constexpr int kTextEnergyRating = 93040;       // code 199
constexpr int kTextEnergyRatingBy = 93041;
constexpr int kTextNoEnergyRating = 93042;
constexpr int kTextSoundCaption = 93195;       // code 295
constexpr int kTextOutsideTerminalBox = 801701;   // code 456
constexpr int kTextStandbyFan = 14110;         // code 558, quotation
constexpr int kTextMotorSupply = 102560;       // code 711
constexpr int kTextEcFan = 25696;              // code 998
constexpr int kTextPlugDrive = 25697;
constexpr int kTextHighEfficiencyMotor = 25698;
constexpr int kTextStandardMotor = 25699;
constexpr int kTextInsulationClassF = 93115;   // code 93115
constexpr int kTextInsulationClassEc = 93116;
constexpr int kTextThermistors = 93130;
constexpr int kTextCompositeImpeller = 93153;
constexpr int kTextMotorOnHub = 93154;
constexpr int kTextDrainPan = 99250;           // code 99250
constexpr int kTextNoDrainPan = 99251;
constexpr int kTextRatedSection = 99252;
constexpr int kTextAmBlueMotor = 75896;        // code 415520
constexpr int kTextFixedSpeed = 415520;
constexpr int kTextSpeedControlFactor = 415525;   // "V1" the factor, %
constexpr int kTextReturnFan = 102300;         // short description
constexpr int kTextSupplyFan = 102310;
constexpr int kTextForwardShort = 12130;
constexpr int kTextBackwardShort = 12140;
constexpr int kTextPlugShort = 12145;
constexpr int kTextMotorShort = 102390;        // "(V1)" poles, "(V2)" kW
constexpr int kTextFanWall = 135700;           // quotation
constexpr int kTextFansInParallel = 12440;
constexpr int kTextInternalSheetMetal = 70820;   // quotation's closing row, "%1" the sheet area in m²

// Interface texts of the quotation rows.
constexpr int kTextRailCaption = 70920;    // the motor's slide rail
constexpr int kTextDriveRatio = 104143;    // speed ratio and pulley ratio of the belt drive

} // namespace FanDescriptionTextIds
