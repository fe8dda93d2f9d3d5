/*
 * Converts text between Unicode and the bytes of a DXF file. Encode writes a character as one byte
 * where the code page has it and as a \U+XXXX escape otherwise; Decode turns the bytes back first
 * and the escapes after. FromHeader picks the encoding that Decode needs from the version, the
 * code page or the file's own bytes.
 */
#include "platform/cad/DxfText.h"

#include "platform/RtfCodePage.h"

#include <QStringConverter>

#include <cstdio>

namespace {

constexpr std::string_view kEscape = "\\U+";
constexpr int kEscapeDigits = 4;
// Files from AutoCAD 2007 on (AC1021 and later) hold UTF-8 whatever their code page says.
constexpr std::string_view kFirstUtf8Version = "AC1021";

void AppendEscape(std::string& out, char32_t code)
{
    // Encode passes single UTF-16 units, at most FFFF, so the result has exactly the four digits
    // that EscapeAt expects.
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(code));
    out.append(buf, static_cast<size_t>(n));
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The code of an escape at `at` in `text`, or -1 when none starts there.
int EscapeAt(const QString& text, qsizetype at)
{
    if (at + static_cast<qsizetype>(kEscape.size()) + kEscapeDigits > text.size())
        return -1;
    for (size_t i = 0; i < kEscape.size(); ++i) {
        if (text[at + static_cast<qsizetype>(i)] != QLatin1Char(kEscape[i]))
            return -1;
    }
    int code = 0;
    for (int i = 0; i < kEscapeDigits; ++i) {
        const QChar c = text[at + static_cast<qsizetype>(kEscape.size()) + i];
        // The ASCII test comes before the cast to char, which would cut U+0130 down to 0x30 and
        // read it as the digit 0.
        const int digit = c.unicode() < 0x80 ? HexValue(static_cast<char>(c.unicode())) : -1;
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

QString DecodeEscapes(const QString& raw)
{
    if (!raw.contains(QLatin1String(kEscape.data(), static_cast<qsizetype>(kEscape.size()))))
        return raw;
    QString out;
    out.reserve(raw.size());
    const qsizetype escapeLength = static_cast<qsizetype>(kEscape.size()) + kEscapeDigits;
    for (qsizetype i = 0; i < raw.size();) {
        const int code = EscapeAt(raw, i);
        if (code < 0) {
            // Text that only resembles an escape is copied one unit at a time, and the search
            // resumes at the next unit.
            out += raw[i++];
            continue;
        }
        // A character beyond the basic plane is written as its two surrogates, each escaped.
        const int low = QChar::isHighSurrogate(static_cast<char32_t>(code)) ? EscapeAt(raw, i + escapeLength) : -1;
        if (low >= 0 && QChar::isLowSurrogate(static_cast<char32_t>(low))) {
            out += QChar(static_cast<char16_t>(code));
            out += QChar(static_cast<char16_t>(low));
            i += 2 * escapeLength;
        } else {
            out += QChar(static_cast<char16_t>(code));
            i += escapeLength;
        }
    }
    return out;
}

} // namespace

namespace DxfText {

std::string Encode(const QString& value)
{
    std::string out;
    out.reserve(static_cast<size_t>(value.size()));
    for (const QChar c : value) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A value takes one line in the file, so a line break inside it would shift the pairs
            // after it; CR LF becomes two spaces.
            out += ' ';
        } else if (const auto byte = RtfCodePage::FromUnicode(c)) {
            out += static_cast<char>(*byte);
        } else {
            AppendEscape(out, c.unicode());
        }
    }
    return out;
}

QString Decode(std::string_view bytes, Encoding encoding)
{
    QString raw;
    if (encoding == Encoding::Utf8) {
        raw = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } else {
        raw.reserve(static_cast<qsizetype>(bytes.size()));
        for (const char b : bytes)
            raw += RtfCodePage::ToUnicode(static_cast<unsigned char>(b));
    }
    return DecodeEscapes(raw);
}

Encoding FromHeader(std::string_view version, std::string_view codePage, std::string_view fileBytes)
{
    // Version names have equal length, so plain string order is release order: "AC1015" is below
    // "AC1021", and so is an empty version.
    if (version >= kFirstUtf8Version)
        return Encoding::Utf8;
    if (!codePage.empty())
        return Encoding::CodePage1252;
    // With no version from AC1021 on and no code page, the whole file is tested: one invalid
    // sequence means code page 1252, while plain ASCII passes as UTF-8 and reads the same either
    // way. Stateless makes a sequence cut off at the end count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(QByteArrayView(fileBytes.data(), static_cast<qsizetype>(fileBytes.size())));
    return utf8.hasError() ? Encoding::CodePage1252 : Encoding::Utf8;
}

} // namespace DxfText
