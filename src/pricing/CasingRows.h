#pragma once
// The casing rows of a unit's structure price list as the costing and the cost breakdown show
// them: the row's index, the cost item it is counted into (0: none, the panels and the roof have
// their own cost rows), the text of its description and its unit of measure.
#include <array>

namespace CasingRows {

struct Row
{
    int index;
    int costItem;
    int textId;
    const char* unit;
};

inline constexpr std::array<Row, 12> kRows{{{0, 155317, 155000, "KG"},
                                            {14, 155005, 155005, "KG"},
                                            {1, 155317, 155010, "KG"},
                                            {3, 155319, 155030, "N."},
                                            {2, 155319, 155020, "N."},
                                            {15, 155319, 155025, "N."},
                                            {8, 155321, 155080, "m"},
                                            {4, 0, 155040, "N."},
                                            {5, 155318, 155050, "m"},
                                            {6, 155318, 155060, "N."},
                                            {7, 155318, 155070, "N."},
                                            {9, 0, 155090, "mq"}}};

// The row of structure entry `index`; null for an entry that is not a casing row.
inline const Row* Find(int index)
{
    for (const Row& row : kRows)
        if (row.index == index)
            return &row;
    return nullptr;
}

} // namespace CasingRows
