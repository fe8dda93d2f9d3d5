#include "TestUnit.h"

#include "sections/SectionFactory.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CPlenum.h"

namespace {

// A plenum that keeps the length the test sets: the layouts use it as a plain section (the
// plenum's own length rules are PlenumTest's).
class SetLengthPlenum final : public CPlenum
{
public:
    explicit SetLengthPlenum(ISectionUnit* unit) : CPlenum(unit, kPlenum) {}
    double GetLength() const override { return CBaseSect::GetLength(); }
};

} // namespace

std::unique_ptr<CBaseSect> TestUnit::BuildSection(int kind)
{
    if (kind == m_nUnloadedKind)
        return CreateSection(kind, this);
    if (kind != kPlenum)
        return COffer::BuildSection(kind);
    auto plenum = std::make_unique<SetLengthPlenum>(this);
    return plenum->LoadCatalogData() ? std::move(plenum) : nullptr;
}
