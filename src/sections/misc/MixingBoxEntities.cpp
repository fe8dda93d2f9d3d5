#include "sections/misc/MixingBoxEntities.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperDimensions.h"
#include "sections/core/DamperFrameEntities.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kTopValues[] = {61, 477, 93, 482};    // accessories 26 and 41: the roof
constexpr int kSideValues[] = {62, 473, 94, 474};   // a side wall
constexpr int kNoLocation = -1;
constexpr int kSideWallDamper = 1;                  // placement sides
constexpr int kEndFaceDamper = 2;
constexpr int kFirstSide = 0;

bool IsIn(int value, const int (&values)[4]) { return std::find(std::begin(values), std::end(values), value) != std::end(values); }
} // namespace

MixingBoxEntities::Face MixingBoxEntities::FaceOf(int location)
{
    if (IsIn(location, kTopValues))
        return Face::Roof;
    if (IsIn(location, kSideValues))
        return Face::SideWall;
    return Face::EndFace;
}

void MixingBoxEntities::Add(CCamereMiscela& box, IPanelModule& module, bool drawOpenings)
{
    const int ownLocation = box.GetAccessoryValue(box.GetKind() == kMixingBox3 ? CCamereMiscela::kThreeBoxLocationAccessory
                                                                               : CCamereMiscela::kLocationAccessory);
    const bool withDimensions = box.GetKind() == kMixingBox3;
    AddDamper(box, box, ownLocation, module, drawOpenings, withDimensions);
    if (CCamereMiscela* ret = box.GetReturnDamper()) {
        const int location = ret->GetKind() == kMixingBox3 ? ret->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory)
                                                           : kNoLocation;
        AddDamper(box, *ret, location, module, drawOpenings, withDimensions);
    }
    if (CCamereMiscela* exhaust = box.GetExhaustDamper())
        AddDamper(box, *exhaust, exhaust->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory), module,
                  drawOpenings, withDimensions);
}

void MixingBoxEntities::AddDamper(CCamereMiscela& box, CBaseSect& damper, int location, IPanelModule& module,
                                  bool drawOpenings, bool withDimensions)
{
    const IUnitGeometry* unit = box.GetUnitGeometry();
    PanelDivisionInfo& info = damper.GetPanelDivision();
    if (!unit || info.m_dFirstSize <= 0.0 || info.m_dSecondSize <= 0.0)
        return;
    CadEntityWriter out(module, box.GetPosition());
    const DamperDimensions dimensions(box, *unit, out);
    const DamperFrameEntities frames(box, *unit, out, drawOpenings);
    const double start = module.GetSectionStart();
    const double length = box.GetLength();
    DRect rect;
    switch (FaceOf(location)) {
    case Face::Roof:
        frames.DrawDamperAxes(damper, info.m_bInnerDamper, DamperDimensions::kRoof, start, DamperFrameEntities::kNoHeight);
        rect = info.m_rcPlaced;
        break;
    case Face::SideWall: {
        DRect place(start + (length - info.m_dSecondSize) / 2.0, start + (length + info.m_dSecondSize) / 2.0, 0.0, 0.0);
        if (dimensions.GetPlacement(damper, DamperDimensions::kSideWall, place, kSideWallDamper, -1) ==
            DamperDimensions::kNoPlacement)
            return;
        frames.DrawDamperPanels(damper, info.m_bInnerDamper, kFirstSide, place.x1);
        rect = info.m_rcPlaced;
        break;
    }
    case Face::EndFace: {
        DRect place(start, start + length, 0.0, 0.0);
        if (dimensions.GetPlacement(damper, DamperDimensions::kSideWall, place, kEndFaceDamper, -1) ==
            DamperDimensions::kNoPlacement)
            return;
        frames.DrawDamperFrame(damper, false, start);
        const DRect& frame = info.m_rcPlaced;
        rect = DRect(frame.x1, frame.x1 + unit->GetDamperSettings().depth, frame.y1, frame.y2);
        if (withDimensions)
            dimensions.DrawDamperEndFaceDimensions(rect, box.IsModuleStart() ? 1 : 2, damper, info.m_dFirstSize, false);
        break;
    }
    }
    if (!withDimensions)
        return;
    const int selector = FaceOf(location) == Face::Roof ? DamperDimensions::kRoof : DamperDimensions::kSideWall;
    dimensions.DrawDimensions(rect, selector, damper);
    dimensions.DrawDamperDimensions(rect, DamperDimensions::kSideWall, damper);
    dimensions.DrawDamperDimensions(rect, DamperDimensions::kRoof, damper);
}
