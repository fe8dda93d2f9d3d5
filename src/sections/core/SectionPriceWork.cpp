#include "sections/core/SectionPriceWork.h"

#include "sections/core/IUnitFormulaValues.h"

#include <algorithm>

namespace {

thread_local SectionPriceWork* t_recording = nullptr;
thread_local const void* t_owner = nullptr;      // the section whose work is recorded
thread_local bool t_noting = false;              // a neighbour is being noted (its length asked)

} // namespace

SectionPriceWork::Recording::Recording(SectionPriceWork& work, const void* owner)
    : m_previous(t_recording), m_previousOwner(t_owner)
{
    t_recording = &work;
    t_owner = owner;
}

SectionPriceWork::Recording::~Recording()
{
    t_recording = m_previous;
    t_owner = m_previousOwner;
}

void SectionPriceWork::NoteUnitValue(const QString& name, int position, const std::optional<double>& value)
{
    SectionPriceWork* work = t_recording;
    if (!work)
        return;
    const bool known = std::any_of(work->m_reads.begin(), work->m_reads.end(), [&](const Read& read) {
        return read.position == position && read.name == name;
    });
    if (!known)
        work->m_reads.push_back({name, position, value});
}

void SectionPriceWork::NoteNeighbour(const void* self, int n, const std::function<NeighbourState()>& state)
{
    SectionPriceWork* work = t_recording;
    if (!work || self != t_owner || t_noting)
        return;
    const bool known = std::any_of(work->m_neighbours.begin(), work->m_neighbours.end(),
                                   [n](const Neighbour& seen) { return seen.n == n; });
    if (known)
        return;
    t_noting = true;
    work->m_neighbours.push_back({n, state()});
    t_noting = false;
}

bool SectionPriceWork::Holds(const std::vector<double>& context, const IUnitFormulaValues& unit,
                             const NeighbourAt& neighbourAt) const
{
    if (!m_outcome || context != m_context)
        return false;
    const bool valuesHold = std::all_of(m_reads.begin(), m_reads.end(), [&unit](const Read& read) {
        return unit.GetUnitFormulaValue(read.name, read.position) == read.value;
    });
    return valuesHold && std::all_of(m_neighbours.begin(), m_neighbours.end(), [&neighbourAt](const Neighbour& seen) {
               return neighbourAt(seen.n) == seen.state;
           });
}

void SectionPriceWork::Start(std::vector<double> context)
{
    Forget();
    m_context = std::move(context);
}

void SectionPriceWork::Forget()
{
    m_context.clear();
    m_reads.clear();
    m_neighbours.clear();
    m_outcome.reset();
}
