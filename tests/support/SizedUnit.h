#pragma once
// A unit whose sections answer the overall size check with what the test sets: AddSection
// builds SizedSection objects (catalogue data marked loaded, no catalogue read).
#include "offer/COffer.h"

class SizedSection : public CBaseSect
{
public:
    SizedSection(ISectionUnit* unit, int kind) : CBaseSect(unit, kind) { m_bCatalogLoaded = true; }
    double GetWidthExcess() const override { return widthExcess; }
    double GetHeightExcess() const override { return heightExcess; }
    double widthExcess = 0.0;    // mm
    double heightExcess = 0.0;   // mm
};

class SizedUnit : public COffer
{
public:
    SizedUnit() { m_bSizeChosen = true; }
    SizedSection* Add(int kind) { return static_cast<SizedSection*>(AddSection(kind, -1)); }

protected:
    std::unique_ptr<CBaseSect> BuildSection(int kind) override { return std::make_unique<SizedSection>(this, kind); }
};
