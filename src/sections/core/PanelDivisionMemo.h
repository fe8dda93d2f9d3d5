#pragma once
// A section's answers to the division questions its neighbours ask again and again while a pass
// reads the unit (HasPanelDivision: a divider at the section start, type 1, or at its end, type
// 2), each worked out once per state of the unit. An answer reads the kind's division rows and
// their formulas (the section's and the unit's stored values, the size the unit's layout gives
// the section, its neighbours' answers), its neighbours' kinds, stored lengths and validity, and
// the unit's decks and modules. It is kept with the record of the state it was worked out in:
// - the unit's revision, which every change of the unit's or of one of its sections' stored
//   state advances (a section's own revision advances it too, and a change of validity is a
//   change of the section);
// - the catalogue's revision (the division rows, and the tables the formulas look up);
// - the generation of the open scope, which advances at each change the sections read that no
//   revision follows (COffer::ForgetSectionChecks: the fixed production layout giving the unit
//   the size of a module, the design air states, the structure prices...), so that no answer
//   outlives such a change.
// What the record cannot hold the scope fixes: answers are kept only while a pass that only
// reads the sections keeps one open (the costing, beside its measure cache), so a section's
// computed length and the validity its measures give stand as they do for the pass. An answer
// whose formulas read a value the pass writes itself (the panelisation's panel values, the
// sheet-metal part being sized, the price's Eurovent share) is never kept, nor one whose deck or
// module tests had no answer. Outside a scope nothing is kept. The scope is the thread's: a
// regression worker's pass and the window's own never share answers; a copied section starts
// with no answers. Owned by its section.
#include <QtGlobal>

#include <array>
#include <optional>

class ISectionUnit;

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

    // The state an answer was worked out in.
    struct Inputs
    {
        quint64 generation = 0;          // of the scope
        quint64 unitRevision = 0;
        quint64 catalogueRevision = 0;
        bool operator==(const Inputs&) const = default;
    };

    // Drops every answer kept on this thread: something the answers read changed without a
    // revision.
    static void Forget();
    // A formula read a value the pass itself writes: the answers being worked out are not kept.
    static void NoteUnrecordedRead();

    PanelDivisionMemo() = default;
    PanelDivisionMemo(const PanelDivisionMemo&) {}
    PanelDivisionMemo& operator=(const PanelDivisionMemo&);

    // The answer of division type `type` of a section of `unit`: the one kept while its record
    // holds, else `compute()`, kept where a scope is open, the unit keeps a revision and the
    // computation read only what the record holds.
    template <class Compute>
    int Answer(int type, const ISectionUnit& unit, Compute&& compute) const
    {
        const std::optional<Inputs> now = InputsNow(unit);
        if (!now || (type != kStart && type != kEnd))
            return compute();
        std::optional<Kept>& kept = m_answers[static_cast<size_t>(type - kStart)];
        if (kept && kept->inputs == *now)
            return kept->answer;
        const Reading reading;
        const int answer = compute();
        if (reading.ReadOnlyRecorded() && InputsNow(unit) == now)
            kept = Kept{*now, answer};
        else
            kept.reset();
        return answer;
    }

private:
    static constexpr int kStart = 1;
    static constexpr int kEnd = 2;

    struct Kept
    {
        Inputs inputs;
        int answer = 0;
    };

    // While it lives, notes whether the computation read a value no record holds; an outer
    // computation learns it too when it ends.
    class Reading
    {
    public:
        Reading();
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        bool ReadOnlyRecorded() const;

    private:
        bool m_bOuterRead;
    };

    // Empty while no scope is open on this thread or the unit keeps no revision.
    static std::optional<Inputs> InputsNow(const ISectionUnit& unit);

    mutable std::array<std::optional<Kept>, 2> m_answers;
};
