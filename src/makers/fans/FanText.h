#pragma once
// Text helpers shared by the fan makers' adapters: printf-style numbers in the C locale,
// field splitting and strict number reading of request fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FanText {

std::string Format(const char* format, double value);           // e.g. ("%.1f", 2.25) -> "2.3"
std::vector<std::string> Split(std::string_view text, char separator);
// The whole text as a number (blanks around it allowed); a decimal comma is read as a point.
// Empty when the text is empty or not a number.
std::optional<double> Number(std::string_view text);
std::string Replace(std::string text, std::string_view from, std::string_view to);

} // namespace FanText
