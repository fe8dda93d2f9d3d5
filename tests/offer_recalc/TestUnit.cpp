#include "TestUnit.h"

namespace {

class LoadedSection : public CBaseSect
{
public:
    LoadedSection(COffer* unit, int kind, bool loaded) : CBaseSect(unit, kind) { m_bCatalogLoaded = loaded; }
};

} // namespace

std::unique_ptr<CBaseSect> TestUnit::BuildSection(int kind)
{
    return std::make_unique<LoadedSection>(this, kind, kind != m_nUnloadedKind);
}
