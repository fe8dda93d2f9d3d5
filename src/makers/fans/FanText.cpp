/*
 * Turns numbers into text and request fields back into values, each function working on its
 * arguments alone.
 */
#include "makers/fans/FanText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace FanText {

std::string Format(const char* format, double value)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    // snprintf returns the length the full text would need, so a longer text is cut to the 63
    // characters the buffer holds.
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(std::min(n, 63)));
}

// Gives at least one field and keeps empty ones: "a,,b" yields three.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

std::optional<double> Number(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::string copy(text);
    for (char& c : copy)
        if (c == ',')
            c = '.';
    double value = 0.0;
    const auto [end, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    // Anything left over refuses the text: "1.234,5" becomes "1.234.5" and stops at the second
    // point.
    if (ec != std::errc() || end != copy.data() + copy.size())
        return std::nullopt;
    return value;
}

std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    // Searching on behind the inserted text keeps it from being replaced again; `from` must not be
    // empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace FanText
