#include "platform/GridRowOrder.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

std::optional<double> AsNumber(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok && !t.isEmpty() ? std::optional<double>(value) : std::nullopt;
}

}

int GridRowOrder::Compare(const QString& a, const QString& b)
{
    const auto x = AsNumber(a);
    const auto y = AsNumber(b);
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    if (x || y)
        return x ? -1 : 1;
    return a.compare(b, Qt::CaseInsensitive);
}

std::vector<int> GridRowOrder::SortedPositions(const QStringList& keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int l, int r) { return Compare(keys.at(l), keys.at(r)) < 0; });
    return order;
}
