#pragma once
// Cell and bag filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriACellaTasca : public CFiltri
{
public:
    explicit CFiltriACellaTasca(ISectionUnit* unit);
    static constexpr int kWithdrawalAccessory = 292;
    static constexpr int kSideWithdrawal = 796;   // cells drawn out sideways on rails
};
