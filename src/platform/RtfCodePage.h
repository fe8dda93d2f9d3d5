#pragma once
// The Western Windows code page (1252) that RTF texts of the program use for \'hh bytes.
#include <QChar>
#include <optional>

namespace RtfCodePage
{
QChar ToUnicode(unsigned char byte);
// The byte of `c` in the code page, or nothing when the page has no such character.
std::optional<unsigned char> FromUnicode(QChar c);
}
