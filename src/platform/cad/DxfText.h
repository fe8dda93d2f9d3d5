#pragma once
// The text values of a DXF R2000 file: the file declares the Western Windows code page
// ($DWGCODEPAGE ANSI_1252), so a value is written in that page's bytes and every character
// outside the page as the escape \U+XXXX that CAD programs decode. Reading takes the bytes in
// the declared page (older files of ours without a code page hold UTF-8) and decodes the escapes.
#include <QString>

#include <string>
#include <string_view>

namespace DxfText {

inline constexpr const char* kCodePage = "ANSI_1252";

enum class Encoding { CodePage1252, Utf8 };

// One line of the file: line breaks inside the value become blanks.
std::string Encode(const QString& value);
QString Decode(std::string_view bytes, Encoding encoding);
// The encoding of a file from its $ACADVER and $DWGCODEPAGE values (empty when the header has
// none) and, for an older file without a code page, from whether its bytes are valid UTF-8.
Encoding FromHeader(std::string_view version, std::string_view codePage, std::string_view fileBytes);

} // namespace DxfText
