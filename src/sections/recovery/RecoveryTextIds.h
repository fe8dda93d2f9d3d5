#pragma once
// Text ids of the heat-recovery sections and their views (language tables).
namespace RecoveryTextIds {

constexpr int kTextZeroFlow = 30060;             // an air flow through the exchanger is 0
constexpr int kTextEqualTemperatures = 30070;
constexpr int kTextPressureDropNotPositive = 30080;
constexpr int kTextHumidityRange = 30090;
constexpr int kTextMinEfficiency = 30100;
constexpr int kTextBypassWidth = 30110;
constexpr int kTextPressureDropAbove450 = 30150;
constexpr int kTextDesignTemperatures = 90153;
constexpr int kTextNotSelectable = 30170;        // "Recuperatore non selezionabile." and the engine's code
constexpr int kTextBelowEcodesign = 30175;       // the chosen exchanger is below the Ecodesign minimum
constexpr int kTextNotCalculated = 30180;        // the section keeps no exchanger yet
constexpr int kTextCalculate = 30185;            // button captions
constexpr int kTextApply = 30190;
constexpr int kTextSelectionTab = 30195;
// Grid captions.
constexpr int kTextColumnModel = 30200;
constexpr int kTextColumnPrice = 30201;
constexpr int kTextColumnSize = 30202;
constexpr int kTextColumnLength = 30203;
constexpr int kTextColumnEfficiency = 30204;
constexpr int kTextColumnEcodesign = 30205;
constexpr int kTextColumnSupplyDrop = 30206;
constexpr int kTextColumnExhaustDrop = 30207;
constexpr int kTextColumnSupplyOutlet = 30208;
constexpr int kTextColumnWeight = 30209;
// Input captions.
constexpr int kTextOutdoorFlow = 30210;
constexpr int kTextExhaustFlow = 30211;
constexpr int kTextOutdoorTemp = 30212;
constexpr int kTextExhaustTemp = 30213;
constexpr int kTextOutdoorHumidity = 30214;
constexpr int kTextExhaustHumidity = 30215;
constexpr int kTextMaxDrop = 30216;
constexpr int kTextMinEfficiencyCaption = 30217;
// Section descriptions in the print language.
constexpr int kTextPlateDescription = 30220;     // "(V1)": model, "(V2)": efficiency
constexpr int kTextWheelDescription = 30221;

} // namespace RecoveryTextIds
