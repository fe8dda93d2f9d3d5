/*
 * Converts between code page 1252 and Unicode: bytes 0x80 to 0x9F go through a table, the others
 * equal their Unicode number.
 */
#include "platform/RtfCodePage.h"

#include <QByteArray>

namespace {

// 0x80..0x9F; 0 marks a byte the code page leaves undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

}

QChar RtfCodePage::ToUnicode(unsigned char byte)
{
    // 0x80 gives U+20AC; 0x81, which has no character, gives U+FFFD, and that does not convert
    // back.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80] ? QChar(kHigh[byte - 0x80]) : QChar(QChar::ReplacementCharacter);
    return QChar(byte);
}

QString RtfCodePage::ToUnicode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text += ToUnicode(static_cast<unsigned char>(byte));
    return text;
}

std::optional<unsigned char> RtfCodePage::FromUnicode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // U+2022 stands at index 21 and gives 0x95. U+0080 to U+009F are not in the table and give
    // nothing.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] != 0 && kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}
