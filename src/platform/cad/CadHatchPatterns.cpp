/*
 * Looks up line families by pattern name in a table built once, on the first call. IsSolid handles
 * the one name that has no lines, and Lines falls back to ANSI31 for a name the table lacks, so
 * IsKnown is the way to tell a real match from the fallback. The returned references stay valid,
 * as they point into static data.
 */
#include "platform/cad/CadHatchPatterns.h"

#include <QHash>

namespace {

using PatternLines = std::vector<CadPatternLine>;

// Families of the usual pattern definitions (angle, origin x, y, offset along, across, dashes).
const QHash<QString, PatternLines>& Table()
{
    // In ANSI32 the second family starts 4.49013 along x, which is 4.49013 * sin 45° = 3.175
    // across the lines, and both families repeat every 9.525.
    static const QHash<QString, PatternLines> table = {
        {QStringLiteral("ANSI31"), {{45, {0, 0}, {0, 3.175}, {}}}},
        {QStringLiteral("ANSI32"), {{45, {0, 0}, {0, 9.525}, {}}, {45, {4.49013, 0}, {0, 9.525}, {}}}},
        {QStringLiteral("ANSI33"), {{45, {0, 0}, {0, 6.35}, {}}, {45, {4.49013, 0}, {0, 6.35}, {3.175, -1.5875}}}},
        {QStringLiteral("ANSI34"),
         {{45, {0, 0}, {0, 19.05}, {}}, {45, {4.49013, 0}, {0, 19.05}, {}}, {45, {8.98026, 0}, {0, 19.05}, {}},
          {45, {13.4704, 0}, {0, 19.05}, {}}}},
        {QStringLiteral("ANSI35"), {{45, {0, 0}, {0, 6.35}, {}}, {45, {4.49013, 0}, {0, 6.35}, {7.9375, -1.5875, 0, -1.5875}}}},
        {QStringLiteral("ANSI36"), {{45, {0, 0}, {5.55625, 3.175}, {7.9375, -1.5875, 0, -1.5875}}}},
        {QStringLiteral("ANSI37"), {{45, {0, 0}, {0, 3.175}, {}}, {135, {0, 0}, {0, 3.175}, {}}}},
        {QStringLiteral("ANSI38"), {{45, {0, 0}, {0, 3.175}, {}}, {135, {0, 0}, {6.35, 3.175}, {7.9375, -4.7625}}}},
        {QStringLiteral("HONEY"),
         {{0, {0, 0}, {4.7625, 2.749630645}, {3.175, -6.35}},
          {120, {0, 0}, {4.7625, 2.749630645}, {3.175, -6.35}},
          {60, {0, 0}, {4.7625, 2.749630645}, {-6.35, 3.175}}}},
        {QStringLiteral("HONEYCOMB"),
         {{0, {0, 0}, {9.525, 5.499261}, {6.35, -12.7}},
          {120, {0, 0}, {9.525, 5.499261}, {6.35, -12.7}},
          {60, {0, 0}, {9.525, 5.499261}, {-12.7, 6.35}}}},
        {QStringLiteral("HBONE"),
         {{45, {0, 0}, {4.49013, 4.49013}, {19.05, -6.35}}, {135, {3.175, 3.175}, {4.49013, -4.49013}, {19.05, -6.35}}}},
    };
    return table;
}

} // namespace

namespace CadHatchPatterns {

bool IsSolid(const QString& name) { return name.compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0; }

// The keys are stored in upper case, so the name has to be raised before the look-up.
bool IsKnown(const QString& name) { return IsSolid(name) || Table().contains(name.toUpper()); }

const std::vector<CadPatternLine>& Lines(const QString& name)
{
    static const PatternLines none;
    // SOLID is not in the table and would otherwise get the ANSI31 lines.
    if (IsSolid(name))
        return none;
    const auto it = Table().constFind(name.toUpper());
    // ANSI31 must stay in the table, as the fallback is dereferenced directly.
    return it != Table().constEnd() ? *it : *Table().constFind(QStringLiteral("ANSI31"));
}

} // namespace CadHatchPatterns
