#pragma once
// Text readers that behave as the fan selection code reads the makers' answers: brace-to-brace
// objects, first-occurrence key search, values up to the next comma, lines up to "\n", fields up
// to a separator. Written here so that the adapters are checked against the readers' rules, not
// against a proper parser. Texts are 8-bit here (the answers are plain ASCII).
#include <string>

namespace NaiveReaders {

std::string JsonNextObject(const std::string& text, long& position);
std::string JsonGetValue(const std::string& object, const std::string& key, const std::string& endMarker = "");
std::string NextLine(const std::string& text, long& position);
std::string GetValueAfterKey(const std::string& line, const std::string& key);
std::string NextField(const std::string& text, long& position, char separator);

} // namespace NaiveReaders
