#pragma once
// A unit whose new sections are plain sections of their kind with their catalogue data taken
// as loaded, so that they are valid and their lengths are what the test sets. The rules under
// test read only kind, deck, length and validity.
#include "offer/COffer.h"

#include <memory>

class TestUnit : public COffer
{
public:
    int m_nUnloadedKind = 0;   // sections of this kind are built without catalogue data (invalid)

protected:
    std::unique_ptr<CBaseSect> BuildSection(int kind) override;
};
