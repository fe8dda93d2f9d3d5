#include "sections/misc/CCamereMiscela.h"

namespace {

constexpr int kDamperTypeAccessory = 26;
constexpr int kSplitThroughValue = 62;
constexpr int kSplitThroughValue2 = 473;
constexpr double kLongBox = 2400.0;   // mm; a longer split box is carried in halves

} // namespace

CCamereMiscela::CCamereMiscela(ISectionUnit* unit, int kind) : CBaseSectGrid(unit, kind)
{
    ApplyKind(kind);
}

bool CCamereMiscela::IsTransportSplitBox(const CBaseSect& section)
{
    const int value = section.GetAccessoryValue(kDamperTypeAccessory);
    return section.GetKind() == kOneDamperBox && (value == kSplitThroughValue || value == kSplitThroughValue2);
}

double CCamereMiscela::SplitPart() const
{
    const double length = GetLength();
    return IsTransportSplitBox(*this) && length > kLongBox ? length / 2.0 : length;
}
