#include "production/SectionLabels.h"

#include "production/ProductionLimits.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <algorithm>
#include <set>

namespace {

enum class Level { Below, Above, Top };

constexpr double kHiddenChainsLift = 100.0;

// Where the labels of a plain module of a one-line unit, and of the sections the first test
// passes on, stand: over the top on the upper line; a split unit's sections before the split
// below, the others above; a unit without a return part above, any other below.
Level LineLevel(const SectionLabels::Unit& u, const infoPannelliSezione& module, int position)
{
    if (module.upperLine)
        return Level::Top;
    if (u.split)
        return position < u.splitIndex ? Level::Below : Level::Above;
    return u.posRipresa == -1 ? Level::Above : Level::Below;
}

Level LevelOf(const SectionLabels::Unit& u, const infoPannelliSezione& module, const CBaseSect& section)
{
    const int position = section.GetPosition();
    const bool firstTest = u.split || section.IsOnTop() || u.stacked ||
                           (module.piece != 0 && section.GetKind() != kMixingBox3);
    if (!firstTest)
        return LineLevel(u, module, position);
    if (u.stacked && position >= u.posRipresa && (module.piece == 0 || module.startY == 0.0))
        return LineLevel(u, module, position);
    if (u.split && u.splitIndex != -1 && position <= u.splitIndex + 1)
        return LineLevel(u, module, position);
    return Level::Top;
}

// The half length a section is labelled by; 0 leaves it without a label (a one-damper box
// is labelled all the same).
double LabelSpan(const SectionLabels::Unit& u, const infoPannelliSezione& module, const CBaseSect& section)
{
    if (section.GetKind() == kMixingBox3 && !u.stacked &&
        (section.GetLength() > u.lengthLimit || (u.frameWidth && u.frameWidth(section.GetPosition()) >= ProductionLimits::kWideModule)))
        return 2.0 * u.profile + module.length;
    return section.GetMidLength();
}

void Place(const SectionLabels::Unit& u, Level level, SectionLabel& label)
{
    const double lift = u.panelChainsHidden ? kHiddenChainsLift : 0.0;
    const double q = u.height;
    const double p = u.profile;
    switch (level) {
    case Level::Below:
        label.n = SectionLabels::kLowerPoint + u.belowShift;
        label.t = SectionLabels::kLowerText + u.belowShift;
        break;
    case Level::Above:
        label.t = q - 20.0 + lift;
        label.n = std::max(label.t - 160.0 - 2.0 * p, q - 150.0);
        break;
    case Level::Top:
        label.t = q - 50.0 + lift;
        label.n = q - 2.0 * p - 30.0;
        break;
    }
}

} // namespace

std::vector<SectionLabel> SectionLabels::Of(const Unit& unit, const std::vector<infoPannelliSezione>& modules,
                                            const SheetX& sheetX)
{
    std::vector<SectionLabel> labels;
    std::set<const CBaseSect*> labelled;
    for (const infoPannelliSezione& module : modules) {
        if (module.name == infoPannelliSezione::kTechCompartmentName || !module.active || module.piece >= 2)
            continue;
        if (module.piece == 0) {
            for (const CBaseSect* section : module.sections)
                labelled.erase(section);
        }
        double a = 0.0;
        for (const CBaseSect* section : module.sections) {
            if (!section)
                continue;
            if (LabelSpan(unit, module, *section) == 0.0 && section->GetKind() != kMixingBox1)
                continue;
            const double drawn = section->GetDrawnLength();
            if (labelled.insert(section).second) {
                SectionLabel label;
                label.x = sheetX(module, a + drawn / 2.0);
                label.text = QString::number(section->GetPosition());
                Place(unit, LevelOf(unit, module, *section), label);
                labels.push_back(label);
            }
            a += drawn;
        }
    }
    return labels;
}
