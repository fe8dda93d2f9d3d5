#include "NaiveReaders.h"

#include <algorithm>
#include <cctype>

namespace NaiveReaders {

namespace {

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string WithoutQuotes(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
    return s;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string JsonNextObject(const std::string& text, long& position)
{
    const size_t b = position < 0 ? std::string::npos : text.find('{', static_cast<size_t>(position));
    const size_t c = b == std::string::npos ? std::string::npos : text.find('}', b);
    if (b == std::string::npos || c == std::string::npos || b >= c) {
        position = -1;
        return {};
    }
    position = static_cast<long>(c + 1);
    return text.substr(b, c - b + 1);
}

std::string JsonGetValue(const std::string& t, const std::string& k, const std::string& m)
{
    size_t found = t.find(k + "\"");
    if (found == std::string::npos)
        return {};
    size_t s = 0;
    if (m.empty()) {
        s = found + Trim(k).size() + 1;
    } else {
        while (true) {
            const size_t mark = t.find(m, found + 1);
            if (mark == std::string::npos)
                return {};
            if (SameIgnoringCase(Trim(WithoutQuotes(t.substr(found, mark - found))), k)) {
                s = mark;
                break;
            }
            found = t.find(k, mark + 1);
            if (found == std::string::npos)
                return {};
        }
    }
    const size_t q = t.find('"', s + 1);
    const size_t c = t.find(',', s + 1);
    if (q != std::string::npos && c != std::string::npos && q < c) {
        const size_t q2 = t.find('"', q + 1);
        const size_t end = q2 + 1 < t.size() && t[q2 + 1] == '"' ? q2 + 1 : q2;
        return t.substr(q + 1, end - q - 1);
    }
    const size_t c2 = t.find(',', s);
    const size_t stop = c2 == std::string::npos ? t.size() - 1 : c2;
    return stop > s + 1 ? Trim(WithoutQuotes(t.substr(s + 1, stop - s - 1))) : std::string();
}

std::string NextLine(const std::string& text, long& position)
{
    const long length = static_cast<long>(text.size());
    if (position >= length)
        return {};
    const size_t a = text.find('\n', static_cast<size_t>(position));
    if (a != std::string::npos) {
        const std::string line = text.substr(static_cast<size_t>(position), a - static_cast<size_t>(position));
        position = static_cast<long>(a + 1);
        return line;
    }
    const std::string rest = text.substr(static_cast<size_t>(position));
    position = length + 1;
    return rest;
}

std::string GetValueAfterKey(const std::string& line, const std::string& key)
{
    const size_t a = line.find(key);
    if (a == std::string::npos || line.empty())
        return {};
    const size_t s = a + key.size() + 1;
    const size_t c = line.find(',', s);
    const size_t stop = c == std::string::npos ? line.size() - 1 : c;
    return stop > s + 1 ? Trim(line.substr(s + 1, stop - s - 1)) : std::string();
}

std::string NextField(const std::string& text, long& position, char separator)
{
    const long length = static_cast<long>(text.size());
    if (position >= length)
        return {};
    const size_t c = text.find(separator, static_cast<size_t>(position));
    if (c == std::string::npos) {
        const std::string rest = text.substr(static_cast<size_t>(position));
        position = length + 1;
        return rest;
    }
    const std::string field = text.substr(static_cast<size_t>(position), c - static_cast<size_t>(position));
    position = static_cast<long>(c + 1);
    return field;
}

} // namespace NaiveReaders
