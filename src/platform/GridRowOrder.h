#pragma once
// The order in which a grid's rows are put when the user sorts them by a column. Texts compare
// without regard to case; texts that both read as numbers ("12", "-3,5", "1.25") compare by
// value and come before other texts, so 9 comes before 10. Rows with equal keys keep their
// order. Headless.
#include <QString>
#include <QStringList>
#include <vector>

namespace GridRowOrder
{
// Negative, zero or positive as `a` sorts before, with or after `b`.
int Compare(const QString& a, const QString& b);
// The positions of `keys` in sorted order (a stable sort).
std::vector<int> SortedPositions(const QStringList& keys);
}
