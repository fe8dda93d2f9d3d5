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
constexpr int kTextNotSelectable = 30176;        // "Recuperatore non selezionabile." and the engine's code
constexpr int kTextBypassDampers = 65525;         // plate: the by-pass is made with dampers
constexpr int kTextEcodesignNeedsBypass = 148061; // an Ecodesign unit left without any by-pass
constexpr int kTextBelowEcodesign = 30175;       // the chosen exchanger is below the Ecodesign minimum
constexpr int kTextNotCalculated = 30180;        // the section keeps no exchanger yet
constexpr int kTextOptionsChanged = 14700;       // an accessory changed after the choice
constexpr int kTextFlowsChanged = 14701;         // the unit's part flows changed after the choice
constexpr int kTextSizeChanged = 14702;          // the unit's size changed: "(V1)" the exchanger no longer offered
// Names of the inputs a chosen exchanger stands on (the base adds the unit size, its part's face
// and flow; the accessories are named by their own texts).
constexpr int kTextSupplyPartFlowInput = 203000;
constexpr int kTextReturnPartFlowInput = 203001;
constexpr int kTextCasingWidthInput = 203002;    // index: the part number (0 supply, 1 return)
constexpr int kTextCasingHeightInput = 203003;
constexpr int kTextSummerNotRated = 14703;
constexpr int kTextSolutionOutOfRange = 14705;   // a stored solution's field "(V1)" (name = value) out of range       // the chosen exchanger holds no summer figures
constexpr int kTextCalculate = 30185;            // button captions
constexpr int kTextApply = 30190;
constexpr int kTextSelectionTab = 30195;
// Grid captions.
constexpr int kTextColumnModel = 30240;
constexpr int kTextColumnPrice = 30241;
constexpr int kTextColumnSize = 30242;
constexpr int kTextColumnLength = 30243;
constexpr int kTextColumnEfficiency = 30244;
constexpr int kTextColumnEcodesign = 30245;
constexpr int kTextColumnSupplyDrop = 30246;
constexpr int kTextColumnExhaustDrop = 30247;
constexpr int kTextColumnSupplyOutlet = 30248;
constexpr int kTextColumnWeight = 30249;
constexpr int kTextColumnPower = 14726;
constexpr int kTextTakeConditions = 14727;       // tooltip of the "?" button
// Input captions.
constexpr int kTextOutdoorFlow = 30250;
constexpr int kTextExhaustFlow = 30251;
constexpr int kTextOutdoorTemp = 30252;
constexpr int kTextExhaustTemp = 30253;
constexpr int kTextOutdoorHumidity = 30254;
constexpr int kTextExhaustHumidity = 30255;
constexpr int kTextMaxDrop = 30256;
constexpr int kTextMinEfficiencyCaption = 30257;
// The summer check and the imposed dimensions.
constexpr int kTextSummerCheck = 30258;          // check box: rate, show and print the summer check
constexpr int kTextSummerOutdoorTemp = 30259;
constexpr int kTextSummerOutdoorHumidity = 39500;
constexpr int kTextSummerRoomTemp = 39501;
constexpr int kTextSummerRoomHumidity = 39502;
constexpr int kTextSummerResult = 39503;         // "(V1)" outlet °C, "(V2)" %, "(V3)" Pa, "(V4)" kW, "(V5)" %
constexpr int kTextImposed = 39504;              // check box beside an imposed dimension
constexpr int kTextPlateLength = 39505;
constexpr int kTextPlateSide = 39506;
constexpr int kTextWheelDiameter = 39507;
constexpr int kTextBypassShown = 39508;          // "(V1)": the by-pass width, mm
// The Eurovent data-sheet rows: "(V1)" the drop, Pa.
constexpr int kTextEuroventSupplyDrop = 39509;
constexpr int kTextEuroventExhaustDrop = 39510;
constexpr int kTextEuroventDamperDrop = 39511;
// The maker and efficiency-type choices of the page.
constexpr int kTextMakerCaption = 171201;
constexpr int kTextEfficiencyTypeCaption = 171202;
constexpr int kTextUserEfficiencyType = 171200;   // the smallest efficiency the user asks
// Packs below the by-pass's smallest side are left out of the list: "(V1)" that side, mm.
constexpr int kTextSmallPacksHidden = 47595;
// Water the wheel's extract side condenses or freezes at the design state: "(V1)" kg/h.
constexpr int kTextExtractCondensate = 47596;
constexpr int kTextExtractFrost = 47597;
// The quotation rows of the exchanger and of its dampers, in the print language.
constexpr int kTextOutdoorDamperRow = 171650;        // then "N°count size"
constexpr int kTextOutdoorOpeningRow = 171651;
constexpr int kTextOutdoorJointRow = 171652;
constexpr int kTextOutdoorLouvreRow = 171653;
constexpr int kTextOutdoorActuatorRow = 171654;
constexpr int kTextOutdoorManualRow = 171655;
constexpr int kTextOutdoorScreenRow = 171656;
constexpr int kTextRecirculationDamperRow = 171657;
constexpr int kTextRecirculationJointRow = 171659;
constexpr int kTextRecirculationLouvreRow = 171660;
constexpr int kTextRecirculationActuatorRow = 171661;
constexpr int kTextRecirculationManualRow = 171662;
constexpr int kTextRecirculationScreenRow = 171663;
constexpr int kTextExhaustDamperRow = 171664;
constexpr int kTextExhaustOpeningRow = 171665;
constexpr int kTextExhaustJointRow = 171666;
constexpr int kTextExhaustLouvreRow = 171667;
constexpr int kTextExhaustActuatorRow = 171668;
constexpr int kTextExhaustManualRow = 171669;
constexpr int kTextExhaustScreenRow = 171670;
constexpr int kTextExhaustSideDrop = 171671;
constexpr int kTextSupplySideDrop = 171672;
constexpr int kTextSelectedModel = 171673;
constexpr int kTextPieceCount = 171674;
constexpr int kTextHygroscopicModel = 171675;
constexpr int kTextStandardModel = 171676;
constexpr int kTextWithSpeedDrive = 171677;
constexpr int kTextWithoutSpeedDrive = 171678;
constexpr int kTextNotSized = 171679;
constexpr int kTextSpaceOnly = 171680;
// The headings of the dampers' sheet-metal rows in the cost detail.
constexpr int kTextOutdoorDamperHeading = 171681;
constexpr int kTextRecirculationDamperHeading = 171682;
constexpr int kTextExhaustDamperHeading = 171683;
// Section descriptions in the print language.
constexpr int kTextPlateDescription = 30226;     // "(V1)": model, "(V2)": efficiency
constexpr int kTextWheelDescription = 30221;

} // namespace RecoveryTextIds
