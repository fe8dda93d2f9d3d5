#pragma once
// Bag filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriATasca : public CFiltri
{
public:
    explicit CFiltriATasca(ISectionUnit* unit);
    static constexpr int kWithdrawalAccessory = 291;
    static constexpr int kSideWithdrawal = 794;   // cells drawn out sideways on rails
};
