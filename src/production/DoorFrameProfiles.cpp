#include "production/DoorFrameProfiles.h"

#include "production/PanelModuleAdapter.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/ProfileEntities.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<int, 2> kSideWalls{2, 4};   // module wall numbers
constexpr int kRightHandSide = 1;
constexpr short kOwnLengthDoorMark = 2;          // the door panel has a length of its own
constexpr short kHingeAtStart = 0;

// The first group number the module's own blocks and entities leave free.
int FirstFreeGroup(const infoPannelliSezione& module)
{
    int highest = -1;
    for (const infoDwg& record : module.drawRecords)
        highest = std::max<int>(highest, record.Num5);
    for (const infoOggettiCad& entity : module.cadObjects)
        highest = std::max(highest, entity.group);
    return highest + 1;
}
} // namespace

CArrayCad DoorFrameProfiles::Make(const infoPannelliSezione& module, double profileWidth, int inspectionSide, int recordId)
{
    infoPannelliSezione drawn = module;
    drawn.cadObjects.clear();
    const double p = module.startProfile > 0.0 ? module.startProfile : profileWidth;
    PanelModuleAdapter adapter(drawn);
    CadEntityWriter out(adapter, recordId);
    const double size = ProfileEntities::kProfileSize;
    int door = FirstFreeGroup(module);   // each door's graphic group
    for (int number : kSideWalls) {
        const int wall = number - 1;   // the writer's walls are numbered from 0
        for (const svilPann& panel : module.Wall(number).Sviluppi) {
            if (panel.bEmpty || panel.bDoor == 0)
                continue;
            const double start = panel.posx + p;
            const double x = panel.hinge == kHingeAtStart ? start : start + panel.lucex - size;
            const size_t before = drawn.cadObjects.size();
            ProfileEntities::DrawProfileShape(out, wall, x, panel.posy, inspectionSide == kRightHandSide,
                                              panel.mark == kOwnLengthDoorMark, size);
            for (size_t i = before; i < drawn.cadObjects.size(); ++i)
                drawn.cadObjects[i].group = door;
            ++door;
        }
    }
    return drawn.cadObjects;
}
