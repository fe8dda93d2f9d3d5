#pragma once
// The program's text field readers on 8-bit texts (the makers' answers are plain ASCII), so that
// the adapters' answers are checked with the very readers the fan selection reads them with.
#include <string>

namespace StdStringReaders {

std::string JsonNextObject(const std::string& text, long& position);
std::string JsonGetValue(const std::string& object, const std::string& key, const std::string& endMarker = "");
std::string NextLine(const std::string& text, long& position);
std::string GetValueAfterKey(const std::string& line, const std::string& key);
std::string NextField(const std::string& text, long& position, char separator);

} // namespace StdStringReaders
