#include "sections/core/PanelDivisionMemo.h"

#include "data/CCatalogue.h"
#include "platform/RevisionCounter.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/IFormulaVariables.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"

#include <algorithm>

namespace {
thread_local bool t_open = false;
thread_local quint64 t_generation = 0;
thread_local quint64 t_workedOut = 0;
} // namespace

PanelDivisionMemo::Record*& PanelDivisionMemo::CurrentRecord()
{
    thread_local Record* record = nullptr;
    return record;
}

// Hands a section's variables to the substitution and notes each one read.
class PanelDivisionMemo::NotingVariables : public IFormulaVariables
{
public:
    explicit NotingVariables(const CBaseSect& section) : m_section(section) {}
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    std::optional<QString> GetTextVariable(const QString& name) const override;

private:
    const CBaseSect& m_section;
};

std::optional<double> PanelDivisionMemo::NotingVariables::GetFormulaVariable(const QString& name) const
{
    const std::optional<double> value = m_section.GetFormulaVariable(name);
    Note({.kind = Read::Kind::Variable, .section = &m_section, .value = value.value_or(0.0), .present = value.has_value(),
          .name = name});
    return value;
}

std::optional<QString> PanelDivisionMemo::NotingVariables::GetTextVariable(const QString& name) const
{
    const std::optional<QString> value = m_section.GetTextVariable(name);
    Note({.kind = Read::Kind::Text, .section = &m_section, .present = value.has_value(), .name = name,
          .text = value.value_or(QString())});
    return value;
}

PanelDivisionMemo::Scope::Scope() : m_bOwner(!t_open)
{
    if (!m_bOwner)
        return;
    t_open = true;
    t_generation = RevisionCounter::Next();   // each kept answer is checked against its record once
}

PanelDivisionMemo::Scope::~Scope()
{
    if (m_bOwner)
        t_open = false;
}

void PanelDivisionMemo::Forget() { t_generation = RevisionCounter::Next(); }

quint64 PanelDivisionMemo::WorkedOutCount() { return t_workedOut; }

PanelDivisionMemo& PanelDivisionMemo::operator=(const PanelDivisionMemo&)
{
    m_answers = {};
    return *this;
}

bool PanelDivisionMemo::IsOpen() { return t_open; }

PanelDivisionMemo::Stamp PanelDivisionMemo::StampNow(const ISectionUnit& unit)
{
    const quint64 revision = unit.GetRevision();
    // A unit that keeps no revision cannot tell that it stands: a stamp no other matches, so that
    // nothing is kept.
    const quint64 generation = revision == 0 ? RevisionCounter::Next() : t_generation;
    return Stamp{generation, revision, CCatalogue::Instance().Revision()};
}

// --- recording --------------------------------------------------------------------------------

PanelDivisionMemo::Recording::Recording(const CBaseSect& owner)
    : m_pOuter(CurrentRecord()), m_bOuterUnrecorded(t_unrecordedRead)
{
    ++t_workedOut;
    CCatalogue& catalogue = CCatalogue::Instance();
    m_record.owner = &owner;
    m_record.position = owner.GetPosition();
    m_record.revision = owner.GetRevision();
    m_record.catalogue = catalogue.Revision();
    m_record.divisionRows = catalogue.InfoDivisioni().Generation();
    CurrentRecord() = &m_record;
    t_unrecordedRead = false;
}

PanelDivisionMemo::Recording::~Recording()
{
    CurrentRecord() = m_pOuter;
    t_unrecordedRead = m_bOuterUnrecorded;
}

bool PanelDivisionMemo::Recording::ReadOnlyRecorded() const { return !t_unrecordedRead; }

PanelDivisionMemo::Record PanelDivisionMemo::Recording::Take()
{
    m_record.storedLength = m_record.owner->GetStoredLength();
    return std::move(m_record);
}

bool PanelDivisionMemo::IsReached(const Record& record, const CBaseSect* section)
{
    if (section == record.owner)
        return true;
    return std::any_of(record.reads.begin(), record.reads.end(), [section](const Read& read) {
        return (read.kind == Read::Kind::Walk || read.kind == Read::Kind::DeckNeighbour) && read.found == section;
    });
}

void PanelDivisionMemo::Note(Read read)
{
    Record* record = CurrentRecord();
    if (!record)
        return;
    const bool walk = read.kind == Read::Kind::Walk;
    if (!walk && read.kind != Read::Kind::UnitValue && !IsReached(*record, read.section)) {
        NoteUnrecordedRead();
        return;
    }
    record->reads.push_back(std::move(read));
}

void PanelDivisionMemo::NoteWalk(int position, int k, const CBaseSect* found)
{
    if (CurrentRecord())
        Note({.kind = Read::Kind::Walk, .arg = position, .step = k, .found = found,
              .revision = found ? found->GetRevision() : 0, .value = found ? found->GetStoredLength() : 0.0});
}

void PanelDivisionMemo::NoteDeckNeighbour(const CBaseSect& from, int n, const CBaseSect* found)
{
    if (CurrentRecord())
        Note({.kind = Read::Kind::DeckNeighbour, .section = &from, .arg = n, .found = found,
              .revision = found ? found->GetRevision() : 0, .value = found ? found->GetStoredLength() : 0.0});
}

void PanelDivisionMemo::NoteValidity(const CBaseSect& section, bool valid)
{
    if (CurrentRecord())
        Note({.kind = Read::Kind::Validity, .section = &section, .value = valid ? 1.0 : 0.0});
}

void PanelDivisionMemo::NoteTest(const CBaseSect& section, Test test, bool value)
{
    if (CurrentRecord())
        Note({.kind = Read::Kind::Test, .section = &section, .arg = static_cast<int>(test), .value = value ? 1.0 : 0.0});
}

void PanelDivisionMemo::NoteDivision(const CBaseSect& section, int type, int answer)
{
    if (CurrentRecord())
        Note({.kind = Read::Kind::Division, .section = &section, .arg = type, .value = static_cast<double>(answer)});
}

void PanelDivisionMemo::NoteUnitValue(UnitValue which, double value)
{
    if (CurrentRecord())
        Note({.kind = Read::Kind::UnitValue, .arg = static_cast<int>(which), .value = value});
}

FormulaText PanelDivisionMemo::Substitute(const QString& formula, const CBaseSect& section)
{
    if (!CurrentRecord())
        return SubstituteFormulaVariables(formula, section);
    return SubstituteFormulaVariables(formula, NotingVariables(section));
}

// --- checking a record ---------------------------------------------------------------------------

bool PanelDivisionMemo::Holds(const Record& record, const CBaseSect& owner, const IUnitGeometry& geometry)
{
    CCatalogue& catalogue = CCatalogue::Instance();
    if (record.position != owner.GetPosition() || record.revision != owner.GetRevision() ||
        record.storedLength != owner.GetStoredLength() || record.catalogue != catalogue.Revision() ||
        record.divisionRows != catalogue.InfoDivisioni().Generation())
        return false;
    // The questions asked to check are no reads of an answer being worked out.
    Record* const outer = CurrentRecord();
    const bool outerUnrecorded = t_unrecordedRead;
    CurrentRecord() = nullptr;
    bool holds = true;
    for (const Read& read : record.reads) {
        if (!ReadHolds(read, geometry)) {
            holds = false;
            break;
        }
    }
    CurrentRecord() = outer;
    t_unrecordedRead = outerUnrecorded;
    return holds;
}

namespace {

bool SameSection(const CBaseSect* now, const CBaseSect* found, quint64 revision, double storedLength)
{
    return now == found && (!now || (now->GetRevision() == revision && now->GetStoredLength() == storedLength));
}

} // namespace

bool PanelDivisionMemo::ReadHolds(const Read& read, const IUnitGeometry& geometry)
{
    switch (read.kind) {
    case Read::Kind::Walk: {
        const int k = read.step > 0 ? read.step : -read.step;
        const CBaseSect* now = read.step > 0 ? geometry.FindNextSectionOfGroup(read.arg, k)
                                             : geometry.FindPrevSectionOfGroup(read.arg, k);
        return SameSection(now, read.found, read.revision, read.value);
    }
    case Read::Kind::DeckNeighbour:
        return SameSection(read.section->NeighbourOnDeck(read.arg), read.found, read.revision, read.value);
    case Read::Kind::Validity: return read.section->IsValid() == (read.value != 0.0);
    case Read::Kind::Test: {
        const CBaseSect& s = *read.section;
        bool now = false;
        switch (static_cast<Test>(read.arg)) {
        case Test::LevelEnd: now = s.IsLevelEnd(); break;
        case Test::LevelStart: now = s.IsLevelStart(); break;
        case Test::ModuleEnd: now = s.IsModuleEnd(); break;
        case Test::ModuleStart: now = s.IsModuleStart(); break;
        case Test::ModuleSplit: now = s.IsAtModuleSplit(); break;
        }
        return now == (read.value != 0.0);
    }
    case Read::Kind::Division: return read.section->HasPanelDivision(read.arg) == static_cast<int>(read.value);
    case Read::Kind::Variable: {
        const std::optional<double> now = read.section->GetFormulaVariable(read.name);
        return now.has_value() == read.present && (!now || *now == read.value);
    }
    case Read::Kind::Text: {
        const std::optional<QString> now = read.section->GetTextVariable(read.name);
        return now.has_value() == read.present && (!now || *now == read.text);
    }
    case Read::Kind::UnitValue:
        switch (static_cast<UnitValue>(read.arg)) {
        case UnitValue::SectionCount: return geometry.GetSectionCount() == static_cast<int>(read.value);
        case UnitValue::Serie: return geometry.GetSerie() == static_cast<int>(read.value);
        case UnitValue::Stacked: return geometry.IsStacked() == (read.value != 0.0);
        }
        return false;
    }
    return false;
}
