#include "sections/recovery/RecoverySelection.h"

#include "platform/NumberUtil.h"

std::vector<int> RecoverySelection::ListedRows() const
{
    std::vector<int> listed;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].listed)
            listed.push_back(i);
    }
    return listed;
}

int RecoverySelection::AutomaticChoice() const
{
    int best = -1;
    for (int i : ListedRows()) {
        const RecoveryChoice& r = rows[i];
        if (best < 0 || r.price < rows[best].price || (r.price == rows[best].price && r.ecodesign > rows[best].ecodesign))
            best = i;
    }
    return best;
}

bool RecoverySelection::IsBelowEcodesign(double efficiency) { return RoundTo(1, efficiency) < kEcodesignMinimum; }
