// The price command's work on a unit of 12 sections of the demo line (no water coil, which
// would need a rating first): the full recalculation
// and the costing, against the sum of the sections' own prices (each section's price
// calculation, which the costing cannot do without) in the same run; "ratio" is ours over that.
#include "offer/UnitRecalculation.h"
#include "pricing/UnitCosting.h"
#include "sections/core/CBaseSect.h"
#include "support/DemoUnitFixture.h"
#include "support/SideBySide.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRounds = 20;   // prices per timed side, so that each side takes milliseconds
// Twelve sections that price without a coil rating (a water coil prices only once rated).
constexpr std::array<int, 12> kPricedKinds{10, 6, 16, 9, 21, 16, 9, 10, 26, 6, 21, 10};

void BM_RecalculateAndPriceUnit(benchmark::State& state)
{
    DemoUnitFixture f(kPricedKinds);
    if (!f.ready || !f.unit.LoadStructurePrices()) {
        state.SkipWithError("demo archive not available");
        return;
    }
    UnitRecalculation(f.unit).RecalculateUnit();   // the automatic sections in place for both sides
    SideBySide sides;
    for (auto _ : state) {
        bool priced = true;
        sides.Ours([&] {
            for (int i = 0; i < kRounds; ++i)
                priced = UnitRecalculation(f.unit).RecalculateUnit() == UnitRecalculation::Outcome::Done &&
                         UnitCosting::PriceUnit(f.unit) && priced;
        });
        Currency sum;
        sides.Plain([&] {
            for (int i = 0; i < kRounds; ++i)
                for (int s = 0; s < f.unit.GetSectionCount(); ++s)
                    sum += f.unit.GetSectionAt(s)->CalcPrice();
        });
        benchmark::DoNotOptimize(sum);
        if (!priced) {
            state.SkipWithError(("not priced: " + f.unit.GetUnitPrice().error).toStdString().c_str());
            break;
        }
    }
    sides.Report(state);
}
BENCHMARK(BM_RecalculateAndPriceUnit)->Unit(benchmark::kMillisecond);

} // namespace
