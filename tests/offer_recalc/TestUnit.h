#pragma once
// A unit whose new sections are the program's sections of their kind with their catalogue data
// loaded, so that they are valid and answer for their doors and inspection needs as the unit's
// rules ask; their lengths are what the test sets (a plenum keeps the length set, as a plain
// section).
#include "offer/COffer.h"

#include <memory>

class TestUnit : public COffer
{
public:
    int m_nUnloadedKind = 0;   // sections of this kind are built without catalogue data (invalid)

protected:
    std::unique_ptr<CBaseSect> BuildSection(int kind) override;
};
