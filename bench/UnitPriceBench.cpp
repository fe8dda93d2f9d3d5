// The price command's work on a unit of 12 sections of the demo line (no water coil, which
// would need a rating first), unchanged or with one section changed before each price: the full
// recalculation and the costing, against the sum of the
// sections' own price work in the same run: each section's sheet metal sized from its formulas
// at the price list's sheet prices (its price includes its sheet-metal parts), its price and its
// labour hours, which the costing cannot do without; "ratio" is ours over that;
// "division_answers" the sections' division answers our side worked out per price.
#include "offer/UnitRecalculation.h"
#include "platform/DbQuery.h"
#include "pricing/SectionSheetPrices.h"
#include "pricing/UnitCosting.h"
#include "pricing/UnitPartPrices.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/SectionKind.h"
#include "support/ChosenFans.h"
#include "support/DemoUnitFixture.h"
#include "support/SideBySide.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRounds = 20;   // prices per timed side, so that each side takes milliseconds
// Twelve sections that price without a coil rating (a water coil prices only once rated).
constexpr std::array<int, 12> kPricedKinds{10, 6, 16, 9, 21, 16, 9, 10, 26, 6, 21, 10};

constexpr int kDemoSize = 5;   // a demo size whose filter cells fit its sections
// m³/h: a flow at which the demo plug fans of that size overcome the twelve sections' drops.
constexpr int kDemoFlow = 2000;

// Gives the unit the casing dimensions of a catalogue size and the bench's flow, so that its
// filters find a cell arrangement; false when the catalogue has no such size.
bool ChooseSize(COffer& unit, CDBCmdBase& catalogue, int idMacchina)
{
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT BMACCHINA, HMACCHINA, B1, H1 FROM MACCHINE WHERE IDMACCHINA = ?"),
                             {idMacchina}) ||
        q.IsEOF())
        return false;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = idMacchina; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = kDemoFlow; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = q.GetDouble(1); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = q.GetDouble(2); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.base1 = static_cast<short>(q.GetInt(3)); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.alt1 = static_cast<short>(q.GetInt(4)); });
    unit.UpdateFaceVelocities();
    return true;
}

constexpr double kLengthStep = 100.0;   // mm: the changed section is one or two steps longer, by turns

// The bench's unit of twelve sections with its fans chosen; false (and the bench skipped) when
// the demo archive cannot give it.
bool MakeUnit(DemoUnitFixture& f, benchmark::State& state)
{
    if (!f.ready || !ChooseSize(f.unit, f.databases.m_dbMacchine, kDemoSize) || !f.unit.LoadStructurePrices()) {
        state.SkipWithError("demo archive not available");
        return false;
    }
    UnitRecalculation(f.unit).RecalculateUnit();   // the automatic sections in place for both sides
    if (!ChosenFans::Adopt(f.unit)) {
        state.SkipWithError("no demo fan for the unit's fans");
        return false;
    }
    return true;
}

// Our side: the price command's recalculation and costing, `kRounds` times; before each round
// `change` may change the unit. The price stands where nothing changed.
template <class Change>
void PriceUnitSideBySide(benchmark::State& state, DemoUnitFixture& f, Change&& change)
{
    SideBySide sides;
    const quint64 workedOutBefore = PanelDivisionMemo::WorkedOutCount();
    for (auto _ : state) {
        bool priced = true;
        sides.Ours([&] {
            for (int i = 0; i < kRounds; ++i) {
                change(i);
                priced = UnitRecalculation(f.unit).RecalculateUnit() == UnitRecalculation::Outcome::Done &&
                         UnitCosting::PriceUnit(f.unit) && priced;
            }
        });
        Currency sum;
        double hours = 0.0;
        double area = 0.0;
        sides.Plain([&] {
            // The dampers are priced from the price database's grids, as the costing hands them.
            const UnitPartPrices partPrices(f.unit);
            const IPartPrices* previous = f.unit.GetPartPrices();
            f.unit.SetPartPrices(&partPrices);
            for (int i = 0; i < kRounds; ++i)
                for (int s = 0; s < f.unit.GetSectionCount(); ++s) {
                    CBaseSect& section = *f.unit.GetSectionAt(s);
                    SectionSheetPrices::Give(section);
                    area += section.EvaluatePriceFormula().value_or(0.0);
                    sum += section.CalcPrice();
                    hours += section.SumAccessoryTotals().value_or(0.0);
                }
            f.unit.SetPartPrices(previous);
        });
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(hours);
        benchmark::DoNotOptimize(area);
        if (!priced) {
            state.SkipWithError(("not priced: " + f.unit.GetUnitPrice().error).toStdString().c_str());
            break;
        }
    }
    sides.Report(state);
    // The division answers our side worked out (not given as kept) per price.
    state.counters["division_answers"] = benchmark::Counter(
        static_cast<double>(PanelDivisionMemo::WorkedOutCount() - workedOutBefore) / kRounds, benchmark::Counter::kAvgIterations);
}

// An unchanged unit priced again and again: the first price stands.
void BM_RecalculateAndPriceUnit(benchmark::State& state)
{
    DemoUnitFixture f(kPricedKinds);
    if (MakeUnit(f, state))
        PriceUnitSideBySide(state, f, [](int) {});
}
BENCHMARK(BM_RecalculateAndPriceUnit)->Unit(benchmark::kMillisecond);

// One section's length changed before each price: the unit is recalculated and priced anew.
void BM_PriceUnitWithOneSectionChanged(benchmark::State& state)
{
    DemoUnitFixture f(kPricedKinds);
    if (!MakeUnit(f, state))
        return;
    // The first carbon filter: a section of the user's, never taken out by the recalculation.
    CBaseSect* changed = nullptr;
    for (int s = 0; s < f.unit.GetSectionCount() && !changed; ++s)
        if (f.unit.GetSectionAt(s)->GetKind() == kCarbonFilter)
            changed = f.unit.GetSectionAt(s);
    const double length = changed->GetStoredLength();
    PriceUnitSideBySide(state, f, [&](int round) { changed->SetLength(length + kLengthStep * (1 + round % 2)); });
}
BENCHMARK(BM_PriceUnitWithOneSectionChanged)->Unit(benchmark::kMillisecond);

} // namespace
