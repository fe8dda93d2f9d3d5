#include "sections/coils/CoilConnectionDiameter.h"

#include "makers/coil/CoilCatalogue.h"

#include <QRegularExpression>
#include <array>

namespace {

const QChar kInch = QLatin1Char('"');
const QChar kApostrophe = QLatin1Char('\'');

// The outside diameter of the size whose text, or whose text without its inch mark, is `key`.
std::optional<double> Find(const QString& key, const CoilCatalogue& catalogue, bool withoutInchMark)
{
    const std::array<const std::vector<ConnectionSize>*, 3> lists{&catalogue.ThreadedSizes(), &catalogue.CopperSizes(),
                                                                  &catalogue.FittingSizes()};
    for (const auto* list : lists) {
        for (const ConnectionSize& size : *list) {
            QString text = size.text;
            if (withoutInchMark && text.endsWith(kInch))
                text.chop(1);
            if (text == key && size.outerDiameter > 0.0)
                return size.outerDiameter;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> CoilConnectionDiameter::Of(const QString& text, const CoilCatalogue& catalogue)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (const auto whole = Find(s, catalogue, false))
        return whole;
    qsizetype mark = s.indexOf(kInch);
    if (mark < 0)
        mark = s.indexOf(kApostrophe);
    QString key = mark >= 0 ? s.left(mark) : s;
    if (mark < 0 && !s.contains(QStringLiteral("DN")) && !s.contains(QLatin1Char('x'))) {
        static const QRegularExpression leadingNumber(QStringLiteral(R"(^\s*[+-]?\d+)"));
        const QRegularExpressionMatch m = leadingNumber.match(s);
        return m.hasMatch() ? std::optional<double>(m.captured(0).toDouble()) : std::nullopt;
    }
    if (const qsizetype x = key.indexOf(QLatin1Char('x')); x >= 0)
        key = key.mid(x + 1);
    return Find(key.trimmed(), catalogue, true);
}
