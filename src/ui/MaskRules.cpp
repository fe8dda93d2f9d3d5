#include "ui/MaskRules.h"

#include <utility>

namespace {

bool IsAsciiLetter(QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(QChar c) { return c >= '0' && c <= '9'; }

QChar At(const QString& text, int i) { return i >= 0 && i < text.size() ? text.at(i) : QChar(); }

}

MaskRules::MaskRules(QString mask, QString literal, bool dateMode)
    : m_mask(std::move(mask)), m_literal(std::move(literal)), m_dateMode(dateMode)
{
}

bool MaskRules::IsSeparator(int position) const
{
    return position >= 0 && position < m_literal.size() && m_literal.at(position) != '_';
}

QString MaskRules::EmptyText() const
{
    QString text = m_literal;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

MaskRules::Verdict MaskRules::Check(QChar c, int position, const QString& shadow) const
{
    if (position < 0 || position >= m_mask.size())
        return Verdict::Refuse;
    if (m_valid.contains(c))
        return Verdict::Accept;
    const bool letter = IsAsciiLetter(c);
    const bool digit = IsAsciiDigit(c);
    const bool blank = c == ' ';
    bool ok = false;
    switch (m_mask.at(position).unicode()) {
    case '#': ok = digit || blank || c == 'k' || c == 'm'; break;
    case '&': ok = c.isPrint(); break;
    case '0': return digit ? CheckRange(c, position, shadow) : Verdict::Refuse;
    case '9': ok = digit || blank; break;
    case '?': ok = letter || blank; break;
    case 'A': ok = letter || digit; break;
    case 'L': ok = letter; break;
    case 'a': ok = letter || digit || blank; break;
    default: ok = false; break;
    }
    return ok ? Verdict::Accept : Verdict::Refuse;
}

MaskRules::Verdict MaskRules::CheckRange(QChar c, int position, const QString& shadow) const
{
    const QString first = m_dateMode ? QStringLiteral("31") : m_hourLimit;
    const QString second = m_dateMode ? QStringLiteral("12") : m_minuteLimit;
    QChar limit = '9';
    if (position == 0)
        limit = At(first, 0);
    else if (position == 1 && At(shadow, 0) == At(first, 0))
        limit = At(first, 1);
    else if (position == 3)
        limit = At(second, 0);
    else if (position == 4 && At(shadow, 3) == At(second, 0))
        limit = At(second, 1);
    return c <= limit ? Verdict::Accept : Verdict::RefuseSilently;
}
