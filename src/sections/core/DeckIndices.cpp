#include "sections/core/DeckIndices.h"

#include "sections/core/CBaseSect.h"

namespace {

void Note(DeckIndices::Part& part, int index, bool upper)
{
    int& first = upper ? part.firstUpper : part.firstLower;
    int& last = upper ? part.lastUpper : part.lastLower;
    if (first < 0)
        first = index;
    last = index;
}

} // namespace

DeckIndices ScanDeckIndices(const std::vector<const CBaseSect*>& sections, int levelSplitIndex)
{
    DeckIndices out;
    const int count = static_cast<int>(sections.size());
    for (int i = 0; i < count; ++i) {
        if (!sections[static_cast<size_t>(i)])
            continue;
        const bool returnPart = levelSplitIndex >= 0 && i >= levelSplitIndex;
        Note(returnPart ? out.R : out.S, i, sections[static_cast<size_t>(i)]->IsOnTop());
    }
    if (levelSplitIndex < 0) {
        out.R.lastUpper = out.S.lastUpper;
    } else if (levelSplitIndex < count && sections[static_cast<size_t>(levelSplitIndex)] &&
               sections[static_cast<size_t>(levelSplitIndex)]->GetKind() == CBaseSect::kThreeDamperBox) {
        out.S.lastLower = -1;
        out.R.firstLower = -1;
    }
    return out;
}
