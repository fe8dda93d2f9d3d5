/*
 * Places a section within its module by comparing its 1-based position with the unit's 0-based
 * junction indices, so a junction with index j stands at position j + 1. The constructor copies
 * those indices and derives the clearance. The three public answers work from that state and from
 * neighbours found through Next and Prev, and level boundaries come from CDeckRules, built on the
 * same unit and section.
 */
#include "sections/core/CModuleRules.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/CDeckRules.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SeriesConstants.h"

namespace {

constexpr int kFan = 21;
constexpr int kJunction = 25;

bool IsJunction(const CBaseSect* s) { return s && s->GetKind() == kJunction; }

} // namespace

CModuleRules::CModuleRules(const IUnitGeometry& unit, const CBaseSect& section)
    : m_unit(unit), m_section(section), m_p(section.GetPosition()), m_n(unit.GetSectionCount()),
      m_dClearance(SeriesConstants::Clearance(unit.GetSerie()))
{
    const std::span<const int> junctions = unit.GetJunctionIndices();
    m_junctions.append(junctions.data(), static_cast<qsizetype>(junctions.size()));
}

// A missing section is not short, so Next and Prev results may be passed unchecked; a length equal
// to the clearance still counts as short.
bool CModuleRules::IsShort(const CBaseSect* s) const { return s && m_dClearance >= s->GetStoredLength(); }

// The optional separates "not asked yet" from a remembered null, which means there is no
// neighbour. Distances other than 1 walk the unit on each call.
const CBaseSect* CModuleRules::Next(int k) const
{
    if (k != 1)
        return m_unit.FindNextSectionOfGroup(m_p, k);
    if (!m_next1)
        m_next1 = m_unit.FindNextSectionOfGroup(m_p, 1);
    return *m_next1;
}

const CBaseSect* CModuleRules::Prev(int k) const
{
    if (k != 1)
        return m_unit.FindPrevSectionOfGroup(m_p, k);
    if (!m_prev1)
        m_prev1 = m_unit.FindPrevSectionOfGroup(m_p, 1);
    return *m_prev1;
}

bool CModuleRules::IsModuleStart() const
{
    if (m_p == 1)
        return true;
    // One short neighbour is stepped over, so a section behind a junction and a short section
    // still starts the module.
    const CBaseSect* v = Prev(1);
    if (IsShort(v))
        v = Prev(2);
    if (!v || IsJunction(v))
        return true;
    if (m_section.GetKind() == CBaseSect::kThreeDamperBox && m_unit.IsStacked())
        return true;
    const bool prevShort = IsShort(Prev(1));
    // A junction with index 3 is at position 4: the search from 4 finds the section after it, the
    // search from 5 the one after that, accepted only behind a short section.
    for (int j : m_junctions) {
        if (m_unit.FindNextSectionOfGroup(j + 1, 1) == &m_section)
            return true;
        if (prevShort && m_unit.FindNextSectionOfGroup(j + 2, 1) == &m_section)
            return true;
    }
    return CDeckRules(m_unit, m_section).IsLevelStart();
}

bool CModuleRules::IsModuleEnd() const
{
    const bool fan = m_section.GetKind() == kFan;
    const CBaseSect* next = Next(1);
    const bool fanShort = fan && IsShort(next);
    const int split = m_unit.GetLevelSplitIndex();
    const DeckIndices& d = m_unit.GetDeckIndices();

    // A fan second to last ends the module whatever follows it; other kinds in that place must
    // pass one of the tests below.
    if (m_p == m_n || (fan && m_p == m_n - 1))
        return true;
    for (int j : m_junctions) {
        if (m_unit.FindPrevSectionOfGroup(j + 1, 1) == &m_section)
            return true;
        if (fanShort && m_unit.FindPrevSectionOfGroup(j + 1, 2) == &m_section)
            return true;
    }
    if (split != -1 && m_p == d.S.lastUpper + 1)
        return true;
    if (IsShort(next)) {
        const int q = next->GetPosition();
        if ((split != -1 && q == d.S.lastUpper + 1) || q == d.R.lastUpper || (q == d.R.lastUpper + 1 && d.R.lastUpper > 0))
            return true;
    }
    // The unit's tail gets twice the usual tolerance. With 8 sections, section 7 ends the module
    // if 8 is within it, and section 6 only if both 7 and 8 are.
    const double twice = 2.0 * m_dClearance;
    const bool nextWithin = next && twice >= next->GetStoredLength();
    if (m_p == m_n - 1 && nextWithin)
        return true;
    const CBaseSect* next2 = Next(2);
    if (m_p == m_n - 2 && nextWithin && next2 && twice >= next2->GetStoredLength())
        return true;
    return CDeckRules(m_unit, m_section).IsLevelEnd();
}

bool CModuleRules::IsAtModuleSplit() const
{
    return SplitAloneOrLevelEnd() || SplitBetweenJunctions() || SplitByJunctionDistance() || SplitClosingRun() ||
           SplitOpeningRun() || SplitSingleJunction();
}

bool CModuleRules::SplitAloneOrLevelEnd() const
{
    if (m_n == 1 || (m_n == 2 && (IsShort(Next(1)) || IsShort(Prev(1)))))
        return true;
    const DeckIndices& d = m_unit.GetDeckIndices();
    return m_unit.GetLevelSplitIndex() != -1 && m_p == d.R.firstUpper + 1 && CDeckRules(m_unit, m_section).IsLevelEnd();
}

// The section must open and close the run between the same two consecutive junctions. With indices
// 2 and 4, the section at position 4 follows the junction at 3 and precedes the one at 5.
bool CModuleRules::SplitBetweenJunctions() const
{
    const bool prevShort = IsShort(Prev(1));
    const bool nextShort = IsShort(Next(1));
    const int split = m_unit.GetLevelSplitIndex();
    const DeckIndices& d = m_unit.GetDeckIndices();
    for (qsizetype i = 0; i + 1 < m_junctions.size(); ++i) {
        const int j1 = m_junctions[i];
        const int j2 = m_junctions[i + 1];
        const bool opens = m_unit.FindNextSectionOfGroup(j1 + 1, 1) == &m_section || m_p == 1 ||
                           (prevShort && m_unit.FindNextSectionOfGroup(j1 + 1, 2) == &m_section) ||
                           (split != -1 && m_p == d.R.firstUpper + 1);
        const bool closes = m_unit.FindPrevSectionOfGroup(j2 + 1, 1) == &m_section ||
                            (nextShort && m_unit.FindPrevSectionOfGroup(j2 + 1, 2) == &m_section);
        if (opens && closes)
            return true;
    }
    return false;
}

bool CModuleRules::SplitByJunctionDistance() const
{
    if (m_junctions.size() < 2)
        return false;
    // The unit's ends stand in until a junction on the section's own deck narrows them; b keeps
    // the first one found after the section, a the last one before it.
    int a = 1;
    int b = m_n;
    for (int j : m_junctions) {
        const CBaseSect* junction = m_unit.GetSectionAt(j);
        if (junction->IsOnTop() != m_section.IsOnTop())
            continue;
        const int position = j + 1;
        if (position < m_p)
            a = position;
        else if (position > m_p && b == m_n)
            b = position;
    }
    // For section 1 with a junction at position 2, a stays 1 and b becomes 2, so the distance is
    // 1. Section 2 with a junction at 3 gives 2 and needs a short section before it.
    return b - a == 1 || (b - a == 2 && IsShort(Prev(1)));
}

bool CModuleRules::SplitClosingRun() const
{
    const bool fan = m_section.GetKind() == kFan;
    const bool closes = m_p == m_n || (fan && m_p == m_n - 1) || CDeckRules(m_unit, m_section).IsLevelEnd();
    if (!closes)
        return false;
    const DeckIndices& d = m_unit.GetDeckIndices();
    // With a last junction index of 4, the junction is at position 5 and the section right after
    // it at 6, which is 4 + 2.
    return (m_unit.GetLevelSplitIndex() != -1 && m_p == d.R.firstUpper + 1) || IsJunction(Prev(1)) ||
           (!m_junctions.empty() && m_p == m_junctions.back() + 2);
}

bool CModuleRules::SplitOpeningRun() const
{
    const CBaseSect* prev = Prev(1);
    const bool opens = CDeckRules(m_unit, m_section).IsLevelStart() || m_p == 1 ||
                       (prev && prev->GetStoredLength() == m_dClearance);
    if (!opens)
        return false;
    const bool twoLevels = m_unit.GetLevelSplitIndex() != -1;
    const DeckIndices& d = m_unit.GetDeckIndices();
    if (twoLevels && m_p == d.S.lastUpper + 1)
        return true;
    const CBaseSect* next = Next(1);
    if (twoLevels && IsShort(next) && next->GetPosition() == d.S.lastUpper + 1)
        return true;
    // Only one short section is looked past before the junction test.
    const CBaseSect* first = IsShort(next) ? Next(2) : next;
    return IsJunction(first);
}

bool CModuleRules::SplitSingleJunction() const
{
    if (m_junctions.size() != 1)
        return false;
    const int j = m_junctions.front();
    // The three cases are section 1 before a junction at 2, section 1 with a short section before
    // a junction at 3, and section 2 behind a short first section with a junction at 3.
    return (m_p == j && j == 1) || (m_p == j - 1 && m_p == 1 && IsShort(Next(1))) ||
           (m_p == j && j == 2 && IsShort(Prev(1)));
}
