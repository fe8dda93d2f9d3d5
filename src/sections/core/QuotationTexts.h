#pragma once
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
} // namespace QuotationTexts
