#pragma once
// Panel (cell) filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriACella : public CFiltri
{
public:
    explicit CFiltriACella(ISectionUnit* unit);
    // Serviced through the section in front where that one gives access; never asks for an
    // inspection of its own (FilterServiceSide).
    void InitInspectionNeed() override { UpdateInspectionNeed(); }
    void UpdateInspectionNeed() override;
};
