#pragma once
// The result codes the coil rater gives. Errors are read by the coil views through the message
// table and the thousands classes (1 request, 2 liquid side, 3 air state, 4 temperatures,
// 5 liquid composition, 6 fluid properties, 7 face velocity, 15 no solution); warnings are codes
// of the message table, so the views find their texts.
namespace CoilRatingCodes {
constexpr int kNone = 0;
constexpr int kNoSolution = 150;             // no rows, flow or loop state meets the request
constexpr int kBadGeometry = 1010;           // geometry, tube or fin unknown to the catalogue
constexpr int kBadDimensions = 1020;         // finned size below one tube or above the family's limits
constexpr int kBadFinPitch = 1030;
constexpr int kNoTarget = 1040;              // neither rows nor a capacity or outlet target
constexpr int kDpAboveMaximum = 2008;        // the rating stands; the liquid pressure drop exceeds the limit
constexpr int kBadAirState = 3100;           // air flow, temperature or humidity outside the model
constexpr int kFreezing = 4100;              // liquid at or below its freezing point
constexpr int kTemperatures = 4200;          // temperatures give no heat flow in the asked direction
constexpr int kNoLiquidQuantity = 4300;
constexpr int kGlycolRange = 5100;           // glycol above 60 % or of an unknown family
constexpr int kFluidRange = 6100;            // fluid unknown or saturation outside its table
constexpr int kFaceVelocityLow = 7100;       // below 0.2 m/s
constexpr int kFaceVelocityHigh = 7200;      // above 3.0 m/s
constexpr int kMinEfficiencyNotReached = 11490;
constexpr int kCarryOverWarning = 40000;     // wet coil above 2.5 m/s face velocity
constexpr int kLowLiquidVelocityWarning = 41100;   // below 0.3 m/s
constexpr int kHighLiquidVelocityWarning = 41110;  // above 2.5 m/s
constexpr int kPairInvalidRequest = -1;      // run-around pair: flows or sizes missing
constexpr int kPairNoTemperatureDifference = -2;

constexpr double kMinFaceVelocity = 0.2;     // m/s
constexpr double kMaxFaceVelocity = 3.0;     // m/s
constexpr int kMaxRows = 16;
}
