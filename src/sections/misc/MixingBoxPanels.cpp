#include "sections/misc/MixingBoxPanels.h"

#include "sections/core/CPanelDivisions.h"
#include "sections/core/DoorPanelMarks.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxDoors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrontWall = 63;            // accessory 26
constexpr int kPartTopWall = 93;          // accessory 41
constexpr int kPartFrontWall = 229;
constexpr int kStartWall = 0;
constexpr int kEndWall = 2;
constexpr int kMiddleWall = 1;
constexpr int kTopWall = 4;
constexpr int kBottomWall = 5;
constexpr double kSideMargin = 100.0;      // mm: a smaller rest beside an opening goes with it
constexpr double kTwoLeafAllowance = 345.0;   // mm of the inner width that two leaves leave
constexpr double kWideLeaf = 2480.0;       // mm: a wider single leaf is matched as one panel
constexpr double kWideLeafPanel = 1565.0;  // mm
constexpr double kWiderLeafPanel = 1870.0; // mm, when the rest beside 1565 exceeds 1260
constexpr double kWiderLeafRest = 1260.0;  // mm
constexpr double kNearFirstSize = 40.0;    // mm
constexpr double kLongThreeDamperBox = 2785.0;   // mm: its top damper also takes the 1870 mm panels
constexpr double kCutOutBelowTop = 100.0;  // mm between an end wall's cut-out and the inner height

bool IsTop(int location)
{
    return location == MixingBoxDoors::kTopWall || location == MixingBoxDoors::kTopWall2 || location == kPartTopWall ||
           location == MixingBoxDoors::kPartTopWall2 || location == MixingBoxPanels::kThreeDamperFrontPart;
}

bool IsFront(int location)
{
    return location == kFrontWall || location == kPartFrontWall;
}

} // namespace

MixingBoxPanels::MixingBoxPanels(CCamereMiscela& box, const IUnitGeometry& unit) : m_box(box), m_unit(unit) {}

int MixingBoxPanels::WallOf(IPanelModule& module, int location) const
{
    const CPanelDivisions divisions(m_box, m_unit);
    const int doorWall = divisions.WallOfFace(CPanelDivisions::kDoorSideFace);
    const int otherWall = divisions.WallOfFace(CPanelDivisions::kOtherSideFace);
    switch (location) {
    case MixingBoxDoors::kSideWall:
    case MixingBoxDoors::kPartSideWall: return doorWall;
    case MixingBoxDoors::kOtherSideWall:
    case MixingBoxDoors::kPartOtherSideWall: return otherWall;
    case MixingBoxDoors::kTopWall: return kTopWall;
    case MixingBoxDoors::kTopWall2:
    case MixingBoxDoors::kPartTopWall2: return kBottomWall;
    case kPartTopWall:
    case kThreeDamperFrontPart:
        return module.GetVariantCode() == 1 || module.GetModuleLength() == 0.0 ? kTopWall : kBottomWall;
    case kPartFrontWall: return kStartWall;
    case kFrontWall: {
        const bool stacked = m_unit.IsStacked() && m_box.GetKind() != kMixingBox3;
        if (m_box.IsLevelEnd())
            return kEndWall;
        if (m_box.IsLevelStart())
            return stacked ? kEndWall : kStartWall;
        return kMiddleWall;
    }
    default: return -1;
    }
}

void MixingBoxPanels::AddDamperDivisions(IPanelModule& module, CCamereMiscela& part, int location) const
{
    PanelDivisionInfo& record = part.GetPanelDivision();
    if (location == MixingBoxDoors::kSideWall || location == MixingBoxDoors::kPartSideWall)
        m_box.BuildOmegaProfile(module, part, false, record, 0.0);
    else if (location == MixingBoxDoors::kOtherSideWall || location == MixingBoxDoors::kPartOtherSideWall)
        m_box.BuildOmegaProfile(module, part, true, record, 0.0);
    else if (IsTop(location))
        m_box.CalcOmegaProfiles(module, part, WallOf(module, location) == kBottomWall ? 1 : 0, record, 0.0);
    else if (IsFront(location))
        m_box.CalcDamperDivisions(module, 0, &record, 0);
}

int MixingBoxPanels::FindPanel(const IPanelModule& module, int wall, double a, double b, double nearFirst)
{
    for (int i = 0; i < module.GetPanelCount(wall); ++i) {
        if (module.GetPanelMark(wall, i) != 0)
            continue;
        if (DoorPanelMarks::OpeningFits(module, wall, i, a, b))
            return i;
        const double x = module.GetPanelOpening(wall, i, true);
        const double y = module.GetPanelOpening(wall, i, false);
        if (nearFirst > 0.0 && ((std::fabs(x - nearFirst) <= kNearFirstSize && DoorPanelMarks::Same(y, b)) ||
                                (std::fabs(y - nearFirst) <= kNearFirstSize && DoorPanelMarks::Same(x, b))))
            return i;
    }
    return -1;
}

void MixingBoxPanels::MarkOpening(IPanelModule& module, const CCamereMiscela& part, int location) const
{
    const int wall = WallOf(module, location);
    if (wall < 0 || wall >= module.GetWallCount())
        return;
    const PanelDivisionInfo& damper = part.GetPanelDivision();
    const int position = m_box.GetPosition();
    const double innerWidth = m_unit.GetInnerWidth(position);
    const double innerHeight = m_unit.GetInnerHeight(position);
    double width = damper.m_dSecondSize;
    double height = damper.m_dFirstSize;
    const bool sideWall = wall == 1 || wall == 3;
    if (sideWall && innerHeight - height < kSideMargin)
        height = innerHeight;
    if (!sideWall && innerWidth - width < kSideMargin)
        width = innerWidth;
    int leaves = std::max(1, damper.m_nCount);
    if ((IsTop(location) || IsFront(location)) && damper.m_nCount == 2) {
        width = (innerWidth - kTwoLeafAllowance) * 0.5;
    } else if ((IsTop(location) || IsFront(location)) && damper.m_dSecondSize > kWideLeaf) {
        width = innerWidth - kWideLeafPanel > kWiderLeafRest ? kWiderLeafPanel : kWideLeafPanel;
        leaves = 1;
    }
    const double largest = m_unit.GetDamperSettings().largestPanelSide;
    const double nearFirst = largest > 0.0 && width > largest ? damper.m_dFirstSize : 0.0;
    int marked = 0;
    for (; marked < leaves; ++marked) {
        const int index = FindPanel(module, wall, width, height, nearFirst);
        if (index < 0)
            break;
        module.SetPanelMark(wall, index, IPanelWallRecord::kOpeningMark);
    }
    if (IsTop(location) && IsLongWideThreeDamperBox())
        MarkLongBoxTopPanels(module, wall, height);
    if (marked == 0 && (wall == kStartWall || wall == kEndWall) && module.GetPanelCount(wall) == 1)
        CutOutOpening(module, wall, width, height);
}

bool MixingBoxPanels::IsLongWideThreeDamperBox() const
{
    const int position = m_box.GetPosition();
    return m_box.GetKind() == kMixingBox3 && m_box.GetLength() >= kLongThreeDamperBox &&
           m_unit.GetPartValue(PartValue::kBase, position) > kWideLeaf;
}

void MixingBoxPanels::MarkLongBoxTopPanels(IPanelModule& module, int wall, double height) const
{
    const double innerWidth = m_unit.GetInnerWidth(m_box.GetPosition());
    for (double width : {kWiderLeafPanel, innerWidth - kWiderLeafPanel}) {
        const int index = FindPanel(module, wall, width, height, 0.0);
        if (index >= 0)
            module.SetPanelMark(wall, index, IPanelWallRecord::kOpeningMark);
    }
}

void MixingBoxPanels::CutOutOpening(IPanelModule& module, int wall, double width, double height) const
{
    IPanelWallRecord* record = IPanelWallRecord::Of(module);
    if (!record)
        return;
    const int position = m_box.GetPosition();
    const double x = (m_unit.GetInnerWidth(position) - width) / 2.0;
    const double y = m_unit.GetInnerHeight(position) - kCutOutBelowTop - height;
    record->AddOpeningCutOut(wall, 0, x, y, width, height, position);
}
