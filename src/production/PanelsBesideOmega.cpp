#include "production/PanelsBesideOmega.h"

#include "production/PanelMachiningForm.h"
#include "sections/core/CBaseSect.h"

#include <cmath>

namespace PanelsBesideOmega {

namespace {

constexpr double kNoMove = 1e-6;   // mm

// The section under the machined panel `index` of `wall`; null for no such panel, a panel
// taken out of its place or one without machining.
CBaseSect* MachinedSection(const infoPannelliSezione& module, const infoPareteSezione& wall, int index)
{
    if (index < 0 || index >= static_cast<int>(wall.Sviluppi.size()))
        return nullptr;
    const svilPann& panel = wall.Sviluppi[static_cast<size_t>(index)];
    if (panel.bEmpty || panel.machining.empty())
        return nullptr;
    return PanelMachiningForm::SectionAt(module.sections, panel.posx);
}

} // namespace

void Shift(const infoPannelliSezione& module, const infoPareteSezione& wall, const infoOmega& omega, double dx)
{
    if (omega.ORIZZONTALE || std::abs(dx) < kNoMove)
        return;
    if (CBaseSect* before = MachinedSection(module, wall, omega.panelBefore))
        before->ShiftProductionOffsetX(-dx);
    if (CBaseSect* after = MachinedSection(module, wall, omega.panelAfter))
        after->ShiftProductionOffsetX(dx);
}

} // namespace PanelsBesideOmega
