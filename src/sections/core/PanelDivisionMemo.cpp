#include "sections/core/PanelDivisionMemo.h"

#include "data/CCatalogue.h"
#include "platform/RevisionCounter.h"
#include "sections/core/ISectionUnit.h"

namespace {
thread_local bool t_open = false;
thread_local quint64 t_generation = 0;
thread_local bool t_unrecordedRead = false;
} // namespace

PanelDivisionMemo::Scope::Scope() : m_bOwner(!t_open)
{
    if (!m_bOwner)
        return;
    t_open = true;
    t_generation = RevisionCounter::Next();   // no answer of an earlier scope matches
}

PanelDivisionMemo::Scope::~Scope()
{
    if (m_bOwner)
        t_open = false;
}

void PanelDivisionMemo::Forget() { t_generation = RevisionCounter::Next(); }

void PanelDivisionMemo::NoteUnrecordedRead() { t_unrecordedRead = true; }

PanelDivisionMemo& PanelDivisionMemo::operator=(const PanelDivisionMemo&)
{
    m_answers = {};
    return *this;
}

PanelDivisionMemo::Reading::Reading() : m_bOuterRead(t_unrecordedRead) { t_unrecordedRead = false; }

PanelDivisionMemo::Reading::~Reading() { t_unrecordedRead = t_unrecordedRead || m_bOuterRead; }

bool PanelDivisionMemo::Reading::ReadOnlyRecorded() const { return !t_unrecordedRead; }

std::optional<PanelDivisionMemo::Inputs> PanelDivisionMemo::InputsNow(const ISectionUnit& unit)
{
    const quint64 revision = unit.GetRevision();
    if (!t_open || revision == 0)
        return std::nullopt;
    return Inputs{t_generation, revision, CCatalogue::Instance().Revision()};
}
