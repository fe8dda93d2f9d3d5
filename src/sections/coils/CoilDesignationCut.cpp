#include "sections/coils/CoilDesignationCut.h"

#include "sections/coils/CoilGeometryLists.h"

namespace {

constexpr int kShortPrefix = 3;   // "P60", "P40", "P30"
constexpr int kLongPrefix = 5;    // "P3012"

int PrefixLength(int geometry)
{
    if (geometry == CoilGeometryLists::kP60 || geometry == CoilGeometryLists::kP40Maker2
        || geometry == CoilGeometryLists::kP30)
        return kShortPrefix;
    return geometry == CoilGeometryLists::kP3012 ? kLongPrefix : 0;
}

// The text from `from` up to (not including) `to`; to the end when `to` is not found.
QString Between(const QString& s, qsizetype from, qsizetype to)
{
    if (from < 0 || from > s.size())
        return QString();
    return to < 0 ? s.mid(from) : s.mid(from, std::max<qsizetype>(0, to - from));
}

QString SecondMaker(const QString& s)
{
    const qsizetype p = s.indexOf(QLatin1Char(' '));
    const qsizetype q = p < 0 ? -1 : s.indexOf(QLatin1Char(' '), p + 1);
    const qsizetype r = q < 0 ? -1 : s.indexOf(QLatin1Char(' '), q + 1);
    const qsizetype t = r < 0 ? -1 : s.indexOf(QLatin1Char(' '), r + 1);
    if (p < 0)
        return s;
    return Between(s, p + 1, q) + (r < 0 ? QString() : Between(s, r, t));
}

qsizetype HeadEnd(const QString& s, CoilDesignationCut::Head head)
{
    if (head == CoilDesignationCut::Head::FirstBlank)
        return s.indexOf(QLatin1Char(' '));
    const qsizetype first = s.indexOf(QLatin1Char('-'));
    const qsizetype second = first < 0 ? -1 : s.indexOf(QLatin1Char('-'), first + 1);
    return second < 0 ? -1 : s.indexOf(QLatin1Char(' '), second + 1);
}

} // namespace

QString CoilDesignationCut::Cut(const QString& s, const Options& o)
{
    if (o.showGeometry)
        return s;
    if (o.maker != CoilGeometryLists::kMakerZod)
        return SecondMaker(s);
    const qsizetype head = HeadEnd(s, o.head);
    if (head < 0)
        return s;
    const qsizetype next = s.indexOf(QLatin1Char(' '), head + 1);
    QString value = s.left(head) + QLatin1Char(' ') + Between(s, head + 1 + PrefixLength(o.geometry), next);
    if (o.withNextWord && next >= 0)
        value += Between(s, next, s.indexOf(QLatin1Char('-'), next));
    return value;
}
