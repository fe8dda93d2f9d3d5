#pragma once
// The Western Windows code page (1252) that RTF texts of the program use for \'hh bytes, and
// in which the older 8-bit offer transfer files were written.
#include <QChar>
#include <QString>
#include <optional>

class QByteArray;

namespace RtfCodePage
{
QChar ToUnicode(unsigned char byte);
QString ToUnicode(const QByteArray& bytes);
// The byte of `c` in the code page, or nothing when the page has no such character.
std::optional<unsigned char> FromUnicode(QChar c);
}
