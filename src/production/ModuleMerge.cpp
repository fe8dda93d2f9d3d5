#include "production/ModuleMerge.h"

#include "production/ModuleFace.h"
#include "sections/core/CadEntityWriter.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr int kHatchedRectangle = 9;
// Drawing entities whose second coordinate is no position along the module: the width of a
// rectangle (plain or hatched), the level of a dimension chain. Only their first one moves.
constexpr std::array<int, 3> kWidthOrLevelEntities{CadEntityWriter::kRectangle, CadEntityWriter::kDimension,
                                                   kHatchedRectangle};

// The walls and drawing records of the two front faces: their x runs across the unit, not along it.
bool IsEndWall(const infoPareteSezione& wall) { return ModuleFace::IsFront(wall.NumParete - 1); }
bool IsFrontRecord(const infoDwg& record) { return ModuleFace::IsFront(record.Num1); }

} // namespace

ModuleMerge::ModuleMerge(std::vector<infoPannelliSezione>& modules, const ProductionCasing& casing)
    : m_modules(modules), m_casing(casing)
{
}

void ModuleMerge::Shift(infoPannelliSezione& module, double dx)
{
    for (infoPareteSezione& wall : module.walls) {
        if (IsEndWall(wall))
            continue;
        for (infoOmega& omega : wall.Omega)
            omega.POSXOMEGA += dx;
    }
    for (infoDwg& record : module.drawRecords) {
        if (!IsFrontRecord(record))
            record.Pos1 += dx;
    }
    for (infoOggettiCad& entity : module.cadObjects) {
        entity.Coord1 += dx;
        if (std::find(kWidthOrLevelEntities.begin(), kWidthOrLevelEntities.end(), entity.Tipo) == kWidthOrLevelEntities.end())
            entity.Coord2 += dx;
    }
}

void ModuleMerge::Join(const infoPannelliSezione& first, const infoPannelliSezione& second, infoPannelliSezione& target)
{
    infoPannelliSezione joined = first;
    for (size_t w = 0; w < joined.walls.size(); ++w) {
        for (const infoOmega& omega : second.walls[w].Omega)
            AddOmegaProfile(joined.walls[w], omega);
    }
    joined.drawRecords.insert(joined.drawRecords.end(), second.drawRecords.begin(), second.drawRecords.end());
    for (const infoOggettiCad& entity : second.cadObjects)
        joined.cadObjects.push_back(entity);
    // A section in both (split inside its casing) stands in the joined module over both spans.
    std::vector<double> spans;
    for (size_t i = 0; i < first.sections.size(); ++i)
        spans.push_back(first.SectionSpan(i));
    for (size_t i = 0; i < second.sections.size(); ++i) {
        CBaseSect* section = second.sections[i];
        const auto found = std::find(joined.sections.begin(), joined.sections.end(), section);
        if (found == joined.sections.end()) {
            joined.sections.push_back(section);
            spans.push_back(second.SectionSpan(i));
        } else {
            spans[static_cast<size_t>(found - joined.sections.begin())] += second.SectionSpan(i);
        }
    }
    target.walls = std::move(joined.walls);
    target.drawRecords = std::move(joined.drawRecords);
    target.cadObjects = std::move(joined.cadObjects);
    target.sections = std::move(joined.sections);
    target.spans = std::move(spans);
}

bool ModuleMerge::Merge(size_t from, size_t into, bool keepCorners)
{
    if (from >= m_modules.size() || into >= m_modules.size() || from == into)
        return false;
    infoPannelliSezione source = m_modules[from];
    infoPannelliSezione& target = m_modules[into];
    const bool fromAfter = from > into;
    const double corner = keepCorners ? m_casing.corner : 0.0;
    if (fromAfter) {
        Shift(source, target.length + corner);
        Join(target, source, target);
        target.startY = source.startY;
    } else {
        infoPannelliSezione shifted = target;
        Shift(shifted, source.length + corner);
        Join(source, shifted, target);
        target.startX = source.startX;
    }
    target.length += source.length;
    // One casing over both: as high as the taller (a recovery's piece over the pack's upper
    // half is taller than the filter after it).
    target.height = std::max(target.height, source.height);
    target.weight += source.weight;
    const auto firstOf = [](const infoPannelliSezione& m) { return m.firstSection < 0 ? SHRT_MAX : m.firstSection; };
    target.firstSection = static_cast<short>(std::min(firstOf(target), firstOf(source)));
    target.lastSection = std::max(target.lastSection, source.lastSection);
    target.supplyStart = target.supplyStart || source.supplyStart;
    // A recuperator's casing piece joined with the next module of its line keeps its wall
    // record over the recovery's span: its floor over the pack stays the opening it marked.
    if (keepCorners && source.recoveryWall != RecoveryWallRecord{})
        target.recoveryWall = source.recoveryWall;
    m_modules.erase(m_modules.begin() + static_cast<std::ptrdiff_t>(from));
    return true;
}
