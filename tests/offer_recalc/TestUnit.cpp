#include "TestUnit.h"

namespace {

class LoadedSection : public CBaseSect
{
public:
    LoadedSection(COffer* unit, int kind) : CBaseSect(unit, kind) { m_bCatalogLoaded = true; }
};

} // namespace

std::unique_ptr<CBaseSect> TestUnit::BuildSection(int kind) { return std::make_unique<LoadedSection>(this, kind); }
