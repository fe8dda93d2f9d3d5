#include "offer/SectionFacts.h"

#include "sections/core/CBaseSect.h"

namespace {

constexpr int kTwoDamperBox = 7;
constexpr int kUserPlenum = 16;
constexpr int kSplitAccessory = 26;
constexpr double kLongBox = 2400.0;

bool IsMixingBox(int kind)
{
    return kind == CBaseSect::kOneDamperBox || kind == kTwoDamperBox || kind == CBaseSect::kThreeDamperBox;
}

double SplitPart(const CBaseSect& s)
{
    if (!IsMixingBox(s.GetKind()))
        return 0.0;
    const bool halves = SectionFacts::IsTransportSplitBox(s) && s.GetLength() > kLongBox;
    return halves ? s.GetLength() / 2.0 : s.GetLength();
}

} // namespace

bool SectionFacts::IsTransportSplitBox(const CBaseSect& section)
{
    const int value = section.GetAccessoryValue(kSplitAccessory);
    return section.GetKind() == CBaseSect::kOneDamperBox && (value == 62 || value == 473);
}

double SectionFacts::GetWeight(CBaseSect& section) const
{
    return section.CalcSheetMetalWeight().value_or(-1.0);
}

double SectionFacts::GetSplitLengthBefore(const CBaseSect& section) const { return SplitPart(section); }

double SectionFacts::GetSplitLengthAfter(const CBaseSect& section) const { return SplitPart(section); }

int SectionFacts::GetFanSplitOption(const CBaseSect&) const { return 0; }

int SectionFacts::GetPlenumFlag(const CBaseSect& plenum) const { return plenum.GetKind() == kUserPlenum ? 1 : 0; }
