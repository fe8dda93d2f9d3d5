// Fan selection through the fan section's command at each maker (duty point, maker search,
// answers read, prices and powers of every candidate), measured beside the maker's search alone
// (the same requests to the same library, nothing read) in the same run: the counter "ratio" is
// selection time over search time (goal: at most 1.3) and "selection_ms" the whole (goal: under
// 10 ms per maker). Reopening an offer with two chosen fans counts its maker calls (goal: 0).
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "makers/CMakerEngines.h"
#include "makers/fans/EbmPapstLibrary.h"
#include "makers/fans/GebhardtService.h"
#include "makers/fans/ZiehlAbeggSelector.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/EbmPapstSearch.h"
#include "sections/fans/FanMakerCalls.h"
#include "sections/fans/GebhardtSearch.h"
#include "sections/fans/ZiehlAbeggSearch.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// The value of the fan type accessory that Fan sets for Gebhardt; the other makers get 650.
constexpr int kHousedFan = 147;

// One offer unit with its databases and maker engines, used by all benchmarks here. The
// directories are declared first and so are removed after the engines and the unit are gone.
struct Fixture
{
    QTemporaryDir dir, charts;
    CMakerEngines engines;
    COffer unit;
    bool ready = false;

    Fixture()
    {
        QString error, failed;
        QStringList problems;
        const QString share = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../share/"));
        CDatabases& db = CDatabases::App();
        // The order matters: the archive is installed before it is opened, and the catalogue and
        // language read from its databases. The chain stops at the first failure and leaves ready
        // false. The engines return a text of problems, so empty means success.
        ready = DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error)
            && db.OpenArchive(dir.path() + QLatin1Char('/'), failed, error)
            && CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems)
            && g_Language.Open(QStringLiteral("English"), db.m_dbLanguage)
            && engines.Load(share, share + QStringLiteral("fans"), charts.path()).isEmpty();
        // Demo size 12 (DEMO 12: outer 1350 x 890 mm, inner 1230 x 770 mm) at 8000 m³/h.
        COfferteRigheRowAccessor r = unit.Row();
        r.IDMacchina = 12;
        r.NumeroMacchina = 12;
        r.BASE = 1350;
        r.ALTEZZA = 890;
        r.base1 = 1230;
        r.alt1 = 770;
        r.Portata = 8000;
        // The accessor's values are handed back to the unit first, so the face velocities are then
        // worked out from the new size and air flow.
        unit.ApplyRowEdit(r);
        unit.UpdateFaceVelocities();
        unit.m_bSizeChosen = true;
    }

    // Returns the fan section of a maker, adding it to the unit on the first request and reusing
    // it afterwards. The map keeps plain pointers to sections held by the unit, and is itself
    // shared by all Fixture objects, so it relies on Shared making just one.
    CVentMandata& Fan(FanMaker maker)
    {
        static std::map<FanMaker, CVentMandata*> fans;
        auto& fan = fans[maker];
        if (!fan) {
            fan = static_cast<CVentMandata*>(unit.AddSection(21, -1));
            fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, maker == FanMaker::Gebhardt ? kHousedFan : 650);
            // The settings are changed on a copy and take effect through SetSettings.
            FanSectionSettings s = fan->GetSettings();
            s.maker = maker;
            s.usefulStatic = 300.0;
            fan->SetSettings(s);
        }
        return *fan;
    }
};

Fixture& Shared()
{
    // Built on the first call and kept until the program ends, so the archive and engines are
    // loaded once, outside any timed loop.
    static Fixture fixture;
    return fixture;
}

// The maker's library alone, with the requests the selection sends.
void SearchAlone(CMakerEngines& engines, const FanDutyPoint& duty, FanMaker maker)
{
    std::string answer, extra;
    // Each case sends the requests built by the section's own search classes, so the two timings
    // differ by what the selection does around the calls.
    switch (maker) {
    case FanMaker::ZiehlAbegg:
        for (int pass = 0; pass < ZiehlAbeggSearch::kPassCount; ++pass)
            benchmark::DoNotOptimize(engines.FanSelect().Call(
                QString::fromStdString(ZiehlAbeggSearch::BuildRequest(duty, pass, {})).toStdU16String()));
        return;
    case FanMaker::Gebhardt:
        // The motor maker is set before each call because it can differ from variant to variant.
        // The last answer is fetched just when Blackbox reports a positive length.
        for (int v = 0; v < GebhardtSearch::VariantCount(duty); ++v) {
            const GebhardtSearch::Call call = GebhardtSearch::BuildCall(duty, v, v > 0);
            engines.FanService().SetWebserviceMother(call.motorMaker);
            if (engines.FanService().Blackbox(call.arguments) > 0)
                benchmark::DoNotOptimize(engines.FanService().GetWebserviceLastResult());
        }
        return;
    case FanMaker::EbmPapst:
        // The product list has to be parsed even here, because its codes are needed for the two
        // calls that follow per product. Five products make 1 + 2 x 5 = 11 calls.
        engines.PlugFans().SearchProducts(EbmPapstSearch::BuildSearchRequest(duty), answer);
        for (const auto& p : EbmPapstSearch::ParseProducts(answer)) {
            engines.PlugFans().GetCalculationFanAlonePc(EbmPapstSearch::BuildDutyRequest(duty, p.code), extra);
            engines.PlugFans().GetTechnicalDataPc(p.code, extra);
        }
        return;
    }
}

void Selection(benchmark::State& state)
{
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("demo archive or fan data not ready");
        return;
    }
    // The benchmark argument carries the FanMaker value, as registered at the end with Arg.
    const auto maker = static_cast<FanMaker>(state.range(0));
    CVentMandata& fan = f.Fan(maker);
    // Read once before the loop, so every pass of the plain search uses the same duty point.
    const FanDutyPoint duty = fan.GetDutyPoint();
    using Clock = std::chrono::steady_clock;
    Clock::duration selection{}, alone{};
    size_t rows = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        QString message;
        rows = fan.SelectFans(f.engines, message).size();
        // Ends the selection and starts the plain search. Both run in the same pass, so a change
        // in machine load touches both sides alike.
        const auto t1 = Clock::now();
        SearchAlone(f.engines, duty, maker);
        alone += Clock::now() - t1;
        selection += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["selection_ms"] = std::chrono::duration<double, std::milli>(selection).count() / n;
    state.counters["search_ms"] = std::chrono::duration<double, std::milli>(alone).count() / n;
    // Both totals cover the same passes, so no division by n is needed: 13 ms against 10 ms gives
    // 1.3, the limit of the goal.
    state.counters["ratio"] = std::chrono::duration<double>(selection).count() / std::chrono::duration<double>(alone).count();
    state.counters["candidates"] = static_cast<double>(rows);
}

void ReopenTwoFans(benchmark::State& state)
{
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("demo archive or fan data not ready");
        return;
    }
    // Prepares the unit with a chosen fan from two makers, taking the first candidate of each. If
    // Selection has run before, the shared unit holds its other fan section too.
    for (FanMaker maker : {FanMaker::EbmPapst, FanMaker::Gebhardt}) {
        QString message;
        const auto rows = f.Fan(maker).SelectFans(f.engines, message);
        QStringList messages;
        // The empty test must stand first, since front() on an empty list is undefined.
        if (rows.empty() || !f.Fan(maker).ChooseFan(rows.front().fan, messages)) {
            state.SkipWithError("no fan to choose");
            return;
        }
    }
    COfferStore store(CDatabases::App());
    if (!store.Save(f.unit)) {
        state.SkipWithError("the offer cannot be saved");
        return;
    }
    // Read after the selections and the save, so their maker calls stay out of the count.
    const int before = FanMakerCalls::Total();
    for (auto _ : state) {
        // A fresh COffer in each pass, so no fan data from an earlier load can stand in for a
        // maker call.
        COffer reopened;
        benchmark::DoNotOptimize(store.LoadUnit(reopened, f.unit.Header().IDOffer, f.unit.Row().IDOfferRighe, false));
    }
    // The sum over all passes, not an average, so even a single maker call in any pass shows up.
    state.counters["maker_calls"] = FanMakerCalls::Total() - before;
}

} // namespace

// Registers one run per maker, each with its own counters.
BENCHMARK(Selection)->Arg(static_cast<int>(FanMaker::Gebhardt))->Arg(static_cast<int>(FanMaker::ZiehlAbegg))
    ->Arg(static_cast<int>(FanMaker::EbmPapst))->Unit(benchmark::kMillisecond);
BENCHMARK(ReopenTwoFans)->Unit(benchmark::kMillisecond);
