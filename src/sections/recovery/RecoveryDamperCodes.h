#pragma once
// Accessory and value ids of the three dampers of a heat-recovery section (catalogue rows of the
// damper kinds 27 and 30) that decide their sizing, prices, offer rows and descriptions.
namespace RecoveryDamperCodes {

// Outdoor-air and exhaust dampers (kind 27).
constexpr int kFittedAccessory = 221;     // the damper, or only an opening
constexpr int kOpeningOnly = 588;
constexpr int kDamperFitted = 587;
constexpr int kPositionAccessory = 220;
constexpr int kTopPosition = 584;         // on the roof
constexpr int kFrontPosition = 586;       // sized as a frontal opening
constexpr int kControlAccessory = 157;
constexpr int kManualControl = 405;
constexpr int kActuator = 406;
constexpr int kFilterAccessory = 238;     // the recovery-side filter bank in the stream
constexpr int kFilterFitted = 637;
constexpr int kSecondFilterFitted = 756;
constexpr int kNoFilter = 638;
// Recirculation damper (kind 30).
constexpr int kRecirculationAccessory = 121;
constexpr int kRecirculationFitted = 314;
constexpr int kNoRecirculation = 316;
constexpr int kBypassRecirculation = 643;
constexpr int kRecirculationAtStart = 644;   // beside the pack, at the section's start
constexpr int kRecirculationAtEnd = 645;     // beside the pack, at the section's end
constexpr int kRecirculationControlAccessory = 158;
constexpr int kRecirculationManual = 407;
constexpr int kRecirculationActuator = 408;
// The plate's damper set (accessory 240 of the section): frontal dampers with the outdoor
// filter, or openings only.
constexpr int kDamperSetAccessory = 240;
constexpr int kFrontalDampers = 653;
constexpr int kOpeningsOnly = 654;
// Options of every damper.
constexpr int kJointAccessory = 92;
constexpr int kJointFitted = 244;
constexpr int kLouvreAccessory = 91;
constexpr int kLouvreFitted = 242;
constexpr int kBirdScreenAccessory = 224;
constexpr int kBirdScreenFitted = 595;
constexpr int kHeatedValue = 735;         // any accessory of a damper: the damper is heated
constexpr int kUnheatedValue = 736;

} // namespace RecoveryDamperCodes
