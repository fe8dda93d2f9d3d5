#include "production/DoorFrameProfiles.h"

#include "production/PanelModuleAdapter.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/ProfileEntities.h"

#include <array>

namespace {
constexpr std::array<int, 2> kSideWalls{2, 4};   // module wall numbers
constexpr int kRightHandSide = 1;
constexpr short kOwnLengthDoorMark = 2;          // the door panel has a length of its own
constexpr short kHingeAtStart = 0;
} // namespace

CArrayCad DoorFrameProfiles::Make(const infoPannelliSezione& module, double profileWidth, int inspectionSide)
{
    infoPannelliSezione drawn = module;
    drawn.cadObjects.clear();
    const double p = module.startProfile > 0.0 ? module.startProfile : profileWidth;
    PanelModuleAdapter adapter(drawn);
    CadEntityWriter out(adapter, kRecordId);
    const double size = ProfileEntities::kProfileSize;
    for (int number : kSideWalls) {
        const int wall = number - 1;   // the writer's walls are numbered from 0
        for (const svilPann& panel : module.Wall(number).Sviluppi) {
            if (panel.bEmpty || panel.bDoor == 0)
                continue;
            const double start = panel.posx + p;
            const double x = panel.hinge == kHingeAtStart ? start : start + panel.lucex - size;
            ProfileEntities::DrawProfileShape(out, wall, x, panel.posy, inspectionSide == kRightHandSide,
                                              panel.mark == kOwnLengthDoorMark, size);
        }
    }
    return drawn.cadObjects;
}
