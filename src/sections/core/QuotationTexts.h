#pragma once
#include <QString>

// The print-language text ids of the quotation rows that the section kinds write into the
// price-detail grid and the printed offer: the internal sheet-metal rows (each kind keeps its own
// wording, "%1" the area in m²), the price-item rows of the framework and the kinds' own rows.
namespace QuotationTexts {
constexpr int kMicroswitch = 171502;
constexpr int kSheetMetal = 171503;            // "Carpenteria interna mq %1"
constexpr int kSheetMetalCapital = 171504;     // "Carpenteria Interna mq %1"
constexpr int kSheetMetalShort = 171505;       // "Carp. interna mq %1"
constexpr int kSheetMetalShortDot = 171506;    // "Carp. interna mq. %1 "
constexpr int kListPrice = 171507;
constexpr int kDiscount = 171508;
constexpr int kEliminatorDrop = 171509;
constexpr int kUnitPrice = 171510;             // "%1" the price
constexpr int kCoilPreparedOnly = 171511;
constexpr int kCoil = 171512;
constexpr int kCoilDepth = 171513;
constexpr int kCoilCount = 171514;
constexpr int kFlexibleJoint = 171515;
constexpr int kBirdScreen = 171516;
constexpr int kRainLouvre = 171517;
constexpr int kNoDamper = 171518;
constexpr int kNoPartDamper = 171519;
constexpr int kManualControl = 171520;
constexpr int kReturnDamperSize = 171521;
constexpr int kReturnDamper = 171522;
constexpr int kOutdoorAir = 171523;
constexpr int kReturnAir = 171524;
constexpr int kExhaustAir = 171525;
constexpr int kSplitter200 = 171526;
constexpr int kSplitter100 = 171527;
constexpr int kGradeE10 = 171528;
constexpr int kRollFilter = 171529;
constexpr int kFilterFrame = 171530;
constexpr int kFilterGrid = 171531;
constexpr int kFilterVelocity = 171532;
constexpr int kFilterTray = 171533;
constexpr int kMultizone = 171534;
constexpr int kMultizoneDampers = 171535;
constexpr int kTotalJoints = 171536;
constexpr int kTotalBirdScreens = 171537;
constexpr int kTotalLouvres = 171538;
constexpr int kReturnDamperTop = 171539;
constexpr int kReturnDamperSide = 171540;
constexpr int kReturnDamperOpposite = 171541;
constexpr int kOutdoorDamperTop = 171542;
constexpr int kOutdoorDamperSide = 171543;
constexpr int kOutdoorDamperFront = 171544;
constexpr int kOutdoorDamperOpposite = 171545;
constexpr int kExhaustDamperTop = 171546;
constexpr int kExhaustDamperSide = 171547;
constexpr int kExhaustDamperFront = 171548;
constexpr int kExhaustDamperOpposite = 171549;
constexpr int kDampers = 171550;
constexpr int kGradeH13 = 171551;
constexpr int kMultizoneDamperCount = 171552;
constexpr int kRecoveryCoilExhaust = 171553;
constexpr int kRecoveryCoilSupply = 171554;
constexpr int kListed = 171555;
constexpr int kSteamPrepared = 171556;
constexpr int kSteamProducer = 171557;
constexpr int kSteamMains = 171558;
constexpr int kSteamCompressedAir = 171559;
constexpr int kPowerInput = 171560;
constexpr int kAntifreeze = 171561;
constexpr int kInternalSupports = 171562;
constexpr int kControlProbe = 171563;
constexpr int kLimitProbe = 171564;
constexpr int kFilterCartridge = 171565;
constexpr int kCartridgeHousing = 171566;
constexpr int kSolenoidKit = 171567;
constexpr int kCabinets230 = 171568;
constexpr int kCabinets60 = 171569;
constexpr int kNozzleManifold = 171570;
constexpr int kTotalFlow = 171571;
constexpr int kMainsLancesAluminium = 171572;
constexpr int kMainsLancesStainless = 171573;
constexpr int kCoverKit = 171574;
constexpr int kProducer = 171575;
constexpr int kLancesAluminium = 171576;
constexpr int kLancesStainless = 171577;
constexpr int kHose = 171578;
constexpr int kCondensateHose = 171579;
constexpr int kRoomProbe = 171580;
constexpr int kDuctProbe = 171581;
constexpr int kPack100 = 171582;
constexpr int kPack200 = 171583;
constexpr int kWaterFlow = 171584;
constexpr int kNozzles = 171585;
constexpr int kNozzleRamps = 171586;
constexpr int kManifold = 171587;
constexpr int kPump = 171588;
constexpr int kSilencerWashableInox = 171589;
constexpr int kSilencerStandardInox = 171590;
constexpr int kSilencerStandardZinc = 171591;
constexpr int kCarbonCartridges = 171592;
constexpr int kPermanganateCartridges = 171593;
constexpr int kTrayAluminium = 171594;
constexpr int kTrayInox304 = 171595;
constexpr int kTrayInox316 = 171596;
constexpr int kTrayGalvanised = 171597;
constexpr int kElectrostaticFilter = 171951;

// The internal sheet-metal row in the kind's wording, or an empty text for a section whose
// casing holds no sheet metal (an area that prints as 0.00 m² says nothing to the reader).
QString SheetMetalRow(int textId, double area);
} // namespace QuotationTexts
