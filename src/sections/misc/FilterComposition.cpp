#include "sections/misc/FilterComposition.h"

QString FilterComposition::Compose(const std::vector<Entry>& entries, const QString& firstPrefix)
{
    QString out;
    bool first = true;
    for (const Entry& e : entries) {
        if (e.count <= 0)
            continue;
        out += (first ? firstPrefix : QStringLiteral(" + N\u00B0")) + QStringLiteral("%1 %2").arg(e.count).arg(e.text);
        first = false;
    }
    return out;
}

QString FilterComposition::Cells(const Rows& rows, std::initializer_list<int> indexes, const QString& firstPrefix)
{
    std::vector<Entry> entries;
    for (int i : indexes)
        entries.push_back(Of(rows[static_cast<size_t>(i)]));
    return Compose(entries, firstPrefix);
}

QString FilterComposition::Frames(const Rows& rows)
{
    const auto frame = [](const RigaFiltro& r) {
        return Entry{r.count, QStringLiteral("%1x%2x%3").arg(r.frameWidth).arg(r.frameHeight).arg(r.frameDepth)};
    };
    return Compose({frame(rows[0]), frame(rows[1])});
}
