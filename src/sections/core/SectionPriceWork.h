#pragma once
// A section's price work as the last costing did it, with what it read to do it: the numbers of
// its context (its revision, the unit's own revision, the catalogue's, its neighbours' revisions
// and its place in its module, as the costing gives them) and every unit formula value its
// formulas read while it was sized and priced, with the value read. The costing keeps the
// section's price, hours and cost totals while the context is the same and every value read is
// still the same, and does the work again otherwise.
// One recording per thread at a time (a regression worker prices its own unit).
#include "platform/Currency.h"
#include "sections/core/CostCategory.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class IUnitFormulaValues;

class SectionPriceWork
{
public:
    // What the costing takes of the section's price work beside what the section keeps itself
    // (its price items, labour rows, bill-of-materials rows and sheet-metal parts).
    struct Outcome
    {
        Currency price = Currency::Invalid();
        std::optional<double> hours;        // the accessory totals' hours
        std::optional<double> sheetHours;   // the sheet-metal labour hours; none when not priced
        std::array<Currency, CostCategory::kCount> costs{};   // what it added to the unit's totals
    };

    // Records into `work`, on this thread while it lives, the unit formula values read.
    class Recording
    {
    public:
        // `owner`: the section whose work it is.
        Recording(SectionPriceWork& work, const void* owner);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        SectionPriceWork* m_previous;
        const void* m_previousOwner;
    };

    // The unit answered `value` for `name` at `position`: noted by the recording of this thread.
    static void NoteUnitValue(const QString& name, int position, const std::optional<double>& value);
    // What the work saw of a neighbour: which section (null: none), its revision and its length
    // (a length may follow the neighbour's own neighbours).
    struct NeighbourState
    {
        const void* section = nullptr;
        quint64 revision = 0;
        double length = 0.0;
        bool operator==(const NeighbourState&) const = default;
    };
    // Section `self` looked at its neighbour `n` places away on its deck: noted by the recording
    // of this thread when `self` is the section it records; `state` gives what it saw.
    static void NoteNeighbour(const void* self, int n, const std::function<NeighbourState()>& state);
    // A section's neighbour `n` places away on its deck as it is now.
    using NeighbourAt = std::function<NeighbourState(int n)>;

    // The work starts afresh in `context`: nothing read, nothing kept.
    void Start(std::vector<double> context);
    // The work was done in `context`, every value it read is what `unit` answers now and every
    // neighbour it looked at is the one `neighbourAt` gives, at the revision it had.
    bool Holds(const std::vector<double>& context, const IUnitFormulaValues& unit, const NeighbourAt& neighbourAt) const;
    void Keep(const Outcome& outcome) { m_outcome = outcome; }
    const std::optional<Outcome>& Kept() const { return m_outcome; }
    void Forget();

private:
    struct Read
    {
        QString name;
        int position = 0;
        std::optional<double> value;
    };

    std::vector<double> m_context;
    struct Neighbour
    {
        int n = 0;
        NeighbourState state;
    };

    std::vector<Read> m_reads;
    std::vector<Neighbour> m_neighbours;
    std::optional<Outcome> m_outcome;
};
