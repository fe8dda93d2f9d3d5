/*
 * Adds up section weights and lengths and derives the base-frame height. For a length, PartRange
 * picks the section indexes of the part and CalcPartLength walks them, keeping a run that restarts
 * at junctions and the index where it first reaches MaxModuleLength. CheckReturnBreak makes that
 * test for the return part on the members the walk has just updated, so it belongs inside that
 * loop.
 */
#include "offer/UnitMeasures.h"

#include "offer/COffer.h"
#include "offer/UnitGeometry.h"
#include "sections/core/CBaseSect.h"
#include "sections/misc/CCamereMiscela.h"

#include <algorithm>

namespace {

constexpr int kSprayHumidifier = 19;
constexpr int kJunction = 25;

} // namespace

double UnitMeasures::CalcWeight(COffer& unit, const std::function<bool()>& calcPanels)
{
    Weight = 0.0;
    if (unit.Row().IDMacchina < 0 || unit.m_bLoading)
        return 0.0;
    SectionsWeight = 0.0;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const double w = unit.GetSectionAt(i)->GetWeight();
        if (w < 0.0)
            return 0.0;
        Weight += w;
    }
    // Taken before calcPanels runs, while Weight is read after it: weight the panelisation adds to
    // Weight is returned but not counted here.
    SectionsWeight = Weight;
    return ProductionPanelMode || calcPanels() ? Weight : -99.0;
}

bool UnitMeasures::PartRange(const UnitGeometry& unit, int part, Range& range)
{
    const int count = unit.GetSectionCount();
    const int levelSplit = unit.GetLevelSplitIndex();
    const int split = unit.GetSplitSectionIndex();
    if (levelSplit == -1) {
        if (part == 1)
            return false;
        range = {0, split == -1 ? count - 1 : split};
    } else if (part == 0) {
        range = {levelSplit, count - 1};
    } else {
        range = {0, std::min(levelSplit - 1, count - 1)};
    }
    // With 6 sections, no level split and a fan split at 3, the part ends at 2; with the split at
    // 4 it still ends at 4.
    if (split != -1 && !unit.IsSplitAtPlenum() && split < count - 2)
        range.last = split - 1;
    return true;
}

double UnitMeasures::CalcPartLength(const UnitGeometry& unit, int part)
{
    Range range;
    if (!PartRange(unit, part, range))
        return 0.0;
    int& run = part == 0 ? SupplyRunLength : ReturnRunLength;
    int& breakIndex = part == 0 ? SupplyBreakIndex : ReturnBreakIndex;
    run = 0;
    breakIndex = -1;
    bool junctionFlag = false;
    double total = 0.0;
    for (int i = range.first; i <= range.last; ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        double e = s.GetLength();
        if (e < 0.0)
            return -1.0;
        if (s.IsOnTop())
            continue;
        if (s.GetKind() == CBaseSect::kOneDamperBox && e > MaxModuleLength)
            e = s.GetSplitLengthAfter();
        run = static_cast<int>(run + e);
        // The junction's own length belongs to the run it closes. The reset comes before the limit
        // test below, which then sees 0.
        if (s.GetKind() == kJunction) {
            m_junctionRuns[i] = {static_cast<short>(run), static_cast<unsigned char>(junctionFlag ? 1 : 0)};
            run = 0;
            junctionFlag = false;
        }
        if (part == 1) {
            CheckReturnBreak(unit, i);
        } else if (run >= MaxModuleLength && breakIndex == -1) {
            breakIndex = i;
            const CBaseSect* next = unit.FindNextSectionOfGroup(i, 1);
            if (i == unit.GetLevelSplitIndex() && next && next->GetKind() == kJunction)
                junctionFlag = true;
        } else if (CCamereMiscela::IsTransportSplitBox(s)) {
            // The total takes the whole box, even if shortened above, while the run restarts with
            // the piece before its split.
            e = s.GetLength();
            if (breakIndex == -1)
                run = static_cast<int>(s.GetSplitLengthBefore());
        }
        total += e;
    }
    return total;
}

void UnitMeasures::CheckReturnBreak(const UnitGeometry& unit, int i)
{
    if (ReturnRunLength >= MaxModuleLength && ReturnBreakIndex == -1)
        ReturnBreakIndex = i;
    // After the last return section, the level-split section's piece before its own split still
    // counts: a run of 2000 plus 600 reaches a limit of 2500, so the break falls on i + 1.
    const CBaseSect* next = unit.GetSectionAt(i + 1);
    if (i != unit.GetLevelSplitIndex() - 1 || !next)
        return;
    if (ReturnRunLength + next->GetSplitLengthBefore() >= MaxModuleLength && ReturnBreakIndex == -1)
        ReturnBreakIndex = i + 1;
}

int UnitMeasures::GetBaseFrameHeight(const UnitGeometry& unit, int basamento, int matBasamento)
{
    const bool aluminium = matBasamento == 2;
    int height = 0;
    switch (basamento) {
    case 3: height = aluminium ? 100 : 120; break;
    case 2: height = 80; break;
    case 4: height = 200; break;
    default: break;
    }
    // Without aluminium, a humidifier raises 0 or 80 to 120 and leaves 200.
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (unit.GetSectionAt(i)->GetKind() == kSprayHumidifier)
            return aluminium ? 100 : std::max(height, 120);
    return height;
}
