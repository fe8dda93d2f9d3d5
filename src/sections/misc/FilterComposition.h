#pragma once
// The cell lists the descriptions of a filter section print: each row of cells as its count and
// its size text ("4 592 x 592 x 48"), the rows after the first written one joined by " + N°",
// rows without cells left out; and the frames of rows 0 and 1 as count and frame width, height
// and depth ("4 610x610x25"). Headless and stateless.
#include "sections/misc/RigaFiltro.h"

#include <array>
#include <initializer_list>
#include <vector>

class FilterComposition
{
public:
    static constexpr size_t kRowCount = 8;
    using Rows = std::array<RigaFiltro, kRowCount>;
    struct Entry
    {
        int count = 0;
        QString text;
    };

    // The entries with cells; the first written one after `firstPrefix`.
    static QString Compose(const std::vector<Entry>& entries, const QString& firstPrefix = QString());
    // The rows `indexes` of `rows`, each with its own count and size text.
    static QString Cells(const Rows& rows, std::initializer_list<int> indexes, const QString& firstPrefix = QString());
    // The frames of rows 0 and 1.
    static QString Frames(const Rows& rows);
    static Entry Of(const RigaFiltro& row) { return {row.count, row.sizeText}; }
};
