#pragma once
// A unit whose new sections are plain sections of their kind with their catalogue data taken
// as loaded, so that they are valid and their lengths are what the test sets. The rules under
// test read only kind, deck, length and validity.
#include "offer/COffer.h"

#include <memory>

class TestUnit : public COffer
{
protected:
    std::unique_ptr<CBaseSect> BuildSection(int kind) override;
};
