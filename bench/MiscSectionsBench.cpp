// Pricing one section of every filter, mixing-box and other kind of the palette in a unit of demo
// size 10, against evaluating the same sections' catalogue formulas (their sheet-metal parts)
// directly, in the same run; the counter "ratio_to_formulas" is the price's time over the
// formulas' (goal 1.5 or below).
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const int kKinds[] = {kMixingBox1, kMixingBox2, kMixingBox3, kCarbonFilter, kCellFilter, kBagFilter, kCellBagFilter,
                      kAbsoluteFilter, kRotaryFilter, kMultizone, kPlenum, kSilencer, kFanPlenum, kJunction,
                      kInspection, kElectrostaticFilter, kUvTunnel};

struct Fixture
{
    QTemporaryDir dir;
    COffer unit;
    bool ready = false;

    Fixture()
    {
        QString error;
        QString failed;
        QStringList problems;
        CDatabases& databases = CDatabases::App();   // the sections' own price queries read there
        ready = DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error) &&
                databases.OpenArchive(dir.path(), failed, error) &&
                CCatalogue::Instance().Load(databases.m_dbMacchine, databases.m_dbPrezzi, [](int) { return QString(); },
                                            problems) &&
                g_Language.Open(QStringLiteral("English"), databases.m_dbLanguage);
        COfferteRigheRowAccessor r = unit.Row();   // demo size 10 (DEMO 10)
        r.IDMacchina = 10;
        r.NumeroMacchina = 10;
        r.BASE = 1140.0;
        r.ALTEZZA = 750.0;
        r.base1 = 1020;
        r.alt1 = 630;
        r.Serie = 1;
        r.Portata = 8000;
        r.portatarip = 6000;
        unit.ApplyRowEdit(r);
        unit.UpdateFaceVelocities();
        unit.m_bSizeChosen = true;
        for (int kind : kKinds)
            unit.AddSection(kind, -1);
    }
};

} // namespace

static void BM_PriceEveryMiscKind(benchmark::State& state)
{
    Fixture f;
    if (!f.ready) {
        state.SkipWithError("demo archive not available");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double priced = 0.0;
    double formulas = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < f.unit.GetSectionCount(); ++i)
            benchmark::DoNotOptimize(f.unit.GetSectionAt(i)->CalcPrice());
        priced += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < f.unit.GetSectionCount(); ++i)
            benchmark::DoNotOptimize(f.unit.GetSectionAt(i)->EvaluatePriceFormula());
        formulas += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    state.counters["ratio_to_formulas"] = formulas > 0.0 ? priced / formulas : 0.0;
    state.counters["sections"] = f.unit.GetSectionCount();
}
BENCHMARK(BM_PriceEveryMiscKind)->Unit(benchmark::kMillisecond);
