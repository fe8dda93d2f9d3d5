#pragma once
// A section's answers to the division questions its neighbours ask again and again while a pass
// reads the unit (HasPanelDivision: a divider at the section start, type 1, or at its end, type
// 2), each kept with the record of what it read while it was worked out, and standing while
// every read gives what it gave then. An answer reads the kind's division rows and their
// formulas, its neighbours' kinds, stored lengths, validity and answers, the unit's layout
// (the section count, the deck walks, the series, the stacked flag) and the deck and module
// tests; the record holds, in the order they were made:
// - the section itself: its place, its revision (its kind, accessories and stored fields) and
//   its stored length (which the computed length may round without a revision);
// - the catalogue's revision and the generation of its division rows;
// - each neighbour a deck walk found (or found none), with its revision and stored length, so
//   that a kept answer never stands for a section put in or taken out, moved or changed;
// - each value read that no revision follows, as read: the validity of a neighbour, a deck or
//   module test, another section's answer, a formula variable (the unit's sizes and stored
//   values among them), the section count, the series and the stacked flag.
// A record is checked in that order, so a section is asked only once a walk that found it
// still finds it (a read of a section no walk of the record found is not kept). An answer whose formulas read a value the pass writes itself (the
// panelisation's panel values, the sheet-metal part being sized, the price's Eurovent share),
// a computed length or an inspection access (through the formula parser), or a deck or module
// test without an answer is never kept.
// Answers are asked and kept only while a pass that reads the sections keeps a scope open (the
// recalculation's length, the costing); within one scope a record once checked stands while
// the unit's revision and the catalogue's stand, and Forget makes the next question check it
// again. The scope is the thread's: a regression worker's pass and the window's own never
// share answers; a copied section starts with no answers. Owned by its section.
#include "sections/core/FormulaVariables.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

class CBaseSect;
class ISectionUnit;
class IUnitGeometry;

class PanelDivisionMemo
{
public:
    // Keeps answers on this thread while it lives; a scope inside another adds nothing.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_bOwner = false;
    };

    // Something the answers read changed without a revision of the unit: each kept answer is
    // checked against its record before it is given again.
    static void Forget();
    // A formula read a value the pass itself writes: the answer being worked out is not kept.
    // Inline, so that the formula parser, which notes such reads, needs nothing else of the memo.
    static void NoteUnrecordedRead() { t_unrecordedRead = true; }

    // What the division code reads while an answer is worked out on this thread (nothing is
    // noted otherwise). A deck walk of the unit from 1-based `position`, `k` places forward
    // (k > 0) or back (k < 0), found `found` (null: none).
    static void NoteWalk(int position, int k, const CBaseSect* found);
    // `from`'s neighbour `n` places away on its deck (its own walk) is `found`.
    static void NoteDeckNeighbour(const CBaseSect& from, int n, const CBaseSect* found);
    static void NoteValidity(const CBaseSect& section, bool valid);
    enum class Test { LevelEnd, LevelStart, ModuleEnd, ModuleStart, ModuleSplit };
    static void NoteTest(const CBaseSect& section, Test test, bool value);
    // `section` answered `answer` for division type `type`.
    static void NoteDivision(const CBaseSect& section, int type, int answer);
    enum class UnitValue { SectionCount, Serie, Stacked };
    static void NoteUnitValue(UnitValue which, double value);
    // `formula` with the variables of `section` in place, as SubstituteFormulaVariables gives
    // it; each variable read is noted.
    static FormulaText Substitute(const QString& formula, const CBaseSect& section);

    PanelDivisionMemo() = default;
    PanelDivisionMemo(const PanelDivisionMemo&) {}
    PanelDivisionMemo& operator=(const PanelDivisionMemo&);

    // The answer of division type `type` of `owner`, a section of `unit`: the one kept while its
    // record holds, else `compute()`, kept where a scope is open and the computation read
    // only what the record holds.
    template <class Compute>
    int Answer(int type, const CBaseSect& owner, const IUnitGeometry& geometry, const ISectionUnit& unit,
               Compute&& compute) const
    {
        if (!IsOpen() || (type != kStart && type != kEnd))
            return compute();
        std::optional<Kept>& kept = m_answers[static_cast<size_t>(type - kStart)];
        const Stamp now = StampNow(unit);
        if (kept && (kept->checked == now || Holds(kept->record, owner, geometry))) {
            kept->checked = now;
            return kept->answer;
        }
        Recording recording(owner);
        const int answer = compute();
        if (recording.ReadOnlyRecorded() && StampNow(unit) == now)
            kept = Kept{now, recording.Take(), answer};
        else
            kept.reset();
        return answer;
    }

    // How many answers this thread worked out (not given from a record) since it started.
    static quint64 WorkedOutCount();

private:
    // Set by NoteUnrecordedRead while an answer is worked out on this thread.
    static inline thread_local bool t_unrecordedRead = false;

    static constexpr int kStart = 1;
    static constexpr int kEnd = 2;

    // One value read, with what it gave.
    struct Read
    {
        enum class Kind : quint8 { Walk, DeckNeighbour, Validity, Test, Division, Variable, Text, UnitValue };
        Kind kind = Kind::Walk;
        const CBaseSect* section = nullptr;   // the section asked
        int arg = 0;                          // the position, n, test, type or unit value
        int step = 0;                         // a walk's k
        const CBaseSect* found = nullptr;     // a walk's section found
        quint64 revision = 0;                 // ... its revision
        double value = 0.0;                   // ... its stored length; or the value read
        bool present = true;                  // a variable had a value
        QString name{};                       // a variable's name
        QString text{};                       // a text variable's value
    };

    // What an answer read: the section itself, the catalogue and the reads in order.
    struct Record
    {
        const CBaseSect* owner = nullptr;
        int position = 0;
        quint64 revision = 0;
        double storedLength = 0.0;   // mm, as the computation left it (a computed length writes it)
        quint64 catalogue = 0;
        unsigned long long divisionRows = 0;
        std::vector<Read> reads;
    };

    // The state in which a kept answer was last given: within it the record need not be checked.
    struct Stamp
    {
        quint64 generation = 0;   // of the scope
        quint64 unitRevision = 0;
        quint64 catalogueRevision = 0;
        bool operator==(const Stamp&) const = default;
    };

    struct Kept
    {
        Stamp checked;
        Record record;
        int answer = 0;
    };

    // While it lives, notes on this thread the reads of the computation of `owner`'s answer;
    // an outer computation's recording is put back when it ends.
    class Recording
    {
    public:
        explicit Recording(const CBaseSect& owner);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
        bool ReadOnlyRecorded() const;
        // The record of the computation that ended.
        Record Take();

    private:
        Record m_record;
        Record* m_pOuter;
        bool m_bOuterUnrecorded;
    };

    class NotingVariables;

    // The record being filled on this thread; null while no answer is worked out, and while a
    // record is checked.
    static Record*& CurrentRecord();
    static bool IsOpen();
    static Stamp StampNow(const ISectionUnit& unit);
    // Every read of `record` gives what it gave (read with nothing noted).
    static bool Holds(const Record& record, const CBaseSect& owner, const IUnitGeometry& geometry);
    static bool ReadHolds(const Read& read, const IUnitGeometry& geometry);
    // Adds `read` to the record being filled. A read of a section that is neither the record's
    // own nor one a walk of the record found makes the answer not kept: a record only asks a
    // section that a walk checked before it still finds.
    static void Note(Read read);
    static bool IsReached(const Record& record, const CBaseSect* section);

    mutable std::array<std::optional<Kept>, 2> m_answers;
};
