/*
 * Finds each flange letter by its first occurrence in the text, in upper case only, and reads the
 * number behind it.
 */
#include "production/export3d/FlangeSides.h"

#include <QRegularExpression>

namespace FlangeSides {

std::array<bool, 8> Turned(const QString& text)
{
    // A letter's place here is its result index: "A-20" sets entry 4, H1.
    static const QString kLetters = QStringLiteral("PQRSABCD");
    // the number after a letter, read as far as it reads
    static const QRegularExpression kNumber(QStringLiteral("^\\s*([-+]?\\d*\\.?\\d+)"));
    std::array<bool, 8> turned{};
    for (int i = 0; i < kLetters.size(); ++i) {
        const qsizetype at = text.indexOf(kLetters[i]);
        if (at < 0)
            continue;
        const QRegularExpressionMatch m = kNumber.match(text.mid(at + 1));
        turned[static_cast<size_t>(i)] = m.hasMatch() && m.captured(1).toDouble() < 0.0;
    }
    return turned;
}

} // namespace FlangeSides
