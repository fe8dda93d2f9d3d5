#pragma once
// Text ids of the fan selection's results grid beyond its figures (language tables).
namespace FanGridTextIds {

constexpr int kTextDirectArrangement = 14090;   // the second maker's fan on a direct drive
constexpr int kTextBeltArrangement = 14120;     // the second maker's fan for a belt drive
constexpr int kTextColumnMotor = 104142;        // results grid: the motor column

} // namespace FanGridTextIds
