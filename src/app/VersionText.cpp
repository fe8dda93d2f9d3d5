/*
 * Turns dotted texts into lists of numbers and builds the comparisons on them. Parse() is strict
 * and gives nothing for a malformed text, which the yes/no functions pass on as false.
 * CutBeforeThirdDot() alone works on the raw text, without checking it.
 */
#include "app/VersionText.h"

#include <algorithm>

namespace VersionText {

namespace {

constexpr int kMaxPartDigits = 9;   // keeps every part inside a 32-bit int

std::optional<int> ParsePart(const QString& part)
{
    // Nine digits reach at most 999999999, below the 32-bit limit of 2147483647, so the sum below
    // cannot overflow.
    if (part.isEmpty() || part.size() > kMaxPartDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

std::optional<QList<int>> Parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QList<int> parts;
    // split() keeps empty parts, so "2..1" and "2.0." are rejected by ParsePart().
    for (const QString& part : trimmed.split(QLatin1Char('.'))) {
        const std::optional<int> value = ParsePart(part);
        if (!value)
            return std::nullopt;
        parts.append(*value);
    }
    return parts;
}

std::optional<int> Compare(const QString& a, const QString& b)
{
    const auto pa = Parse(a);
    const auto pb = Parse(b);
    if (!pa || !pb)
        return std::nullopt;
    const qsizetype n = std::max(pa->size(), pb->size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = i < pa->size() ? pa->at(i) : 0;
        const int y = i < pb->size() ? pb->at(i) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// An empty optional never equals a value, so an unreadable text gives false here and in IsEqual().
bool IsBelow(const QString& a, const QString& b) { return Compare(a, b) == -1; }

bool IsEqual(const QString& a, const QString& b) { return Compare(a, b) == 0; }

QString CutBeforeThirdDot(const QString& text)
{
    qsizetype dot = -1;
    for (int i = 0; i < 3; ++i) {
        dot = text.indexOf(QLatin1Char('.'), dot + 1);
        if (dot < 0)
            return text;
    }
    return text.left(dot);
}

bool SameRelease(const QString& a, const QString& b)
{
    const auto pa = Parse(a);
    const auto pb = Parse(b);
    if (!pa || !pb || pa->size() < 3 || pb->size() < 3)
        return false;
    return pa->mid(0, 3) == pb->mid(0, 3);
}

} // namespace VersionText
