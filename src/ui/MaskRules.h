#pragma once
// The typing rules of a masked field: which character may stand at which position of the mask,
// the separators the field types itself, and the day/month or hour/minute ranges of "0"
// positions. Headless; the masked edit asks it before every typed character.
//   "#" digit, blank, k or m    "&" any printable    "0" digit within the range rules
//   "9" digit or blank          "?" letter or blank  "A" letter or digit
//   "L" letter                  "a" letter, digit or blank
#include <QString>

class MaskRules
{
public:
    enum class Verdict { Accept, Refuse, RefuseSilently };

    MaskRules() = default;
    // `literal` has "_" at input positions and the separator elsewhere; `dateMode` chooses the
    // day/month ranges, otherwise hours up to `hourLimit` and minutes up to `minuteLimit`.
    MaskRules(QString mask, QString literal, bool dateMode);

    const QString& Mask() const { return m_mask; }
    const QString& Literal() const { return m_literal; }
    int Length() const { return static_cast<int>(m_mask.size()); }
    bool IsSeparator(int position) const;
    // The field's text when nothing was typed yet: the literal with blanks at input positions.
    QString EmptyText() const;

    // May `c` stand at `position`, given the text typed so far (`shadow`)?
    Verdict Check(QChar c, int position, const QString& shadow) const;

    void SetValidChars(const QString& valid) { m_valid = valid; }
    void SetHourLimit(const QString& limit) { m_hourLimit = limit; }
    void SetMinuteLimit(const QString& limit) { m_minuteLimit = limit; }

private:
    Verdict CheckRange(QChar c, int position, const QString& shadow) const;

    QString m_mask;
    QString m_literal;
    QString m_valid;
    bool m_dateMode = false;
    QString m_hourLimit = QStringLiteral("47");
    QString m_minuteLimit = QStringLiteral("59");
};
