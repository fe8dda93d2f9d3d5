// The humidifiers against their plain references, in the same run:
// - the steam selection through the section (rise check, outlet state, producers, the chosen
//   producer's distributor) against the engine's producer and distributor calls alone; the
//   counter "ratio_to_engine" is the section's time over the engine's (goal 1.2 or below);
// - the adiabatic outlet search against the moist-air evaluations it makes (the same CGas calls:
//   the inlet's enthalpy and humidity ratio, the saturated enthalpies of the first search, the
//   enthalpies at the outlet humidity of the second, the saturation humidity ratio and the
//   outlet's relative humidity, and the two roundings of the result to 2 decimals that the
//   program's rounding makes); "ratio_to_gas" (goal 1.2 or below) and "evaluations" (bounded by 40).
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "makers/humidifiers/AdiabaticOutlet.h"
#include "makers/humidifiers/ProducerCatalogue.h"
#include "makers/humidifiers/SteamHumidifierEngine.h"
#include "offer/COffer.h"
#include "platform/CGas.h"
#include "platform/NumberUtil.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

struct Fixture
{
    QTemporaryDir dir;
    COffer unit;
    CUmidifVapore* steam = nullptr;
    std::vector<ProducerRow> rows;
    bool ready = false;

    Fixture()
    {
        QString error;
        QString failed;
        QStringList problems;
        CDatabases& databases = CDatabases::App();
        ready = DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error) &&
                databases.OpenArchive(dir.path(), failed, error) &&
                CCatalogue::Instance().Load(databases.m_dbMacchine, databases.m_dbPrezzi, [](int) { return QString(); },
                                            problems) &&
                g_Language.Open(QStringLiteral("English"), databases.m_dbLanguage);
        COfferteRigheRowAccessor r = unit.Row();   // demo size 12 (DEMO 12) at 10000 m³/h
        r.IDMacchina = 12;
        r.NumeroMacchina = 12;
        r.BASE = 1350.0;
        r.ALTEZZA = 890.0;
        r.base1 = 1230;
        r.alt1 = 770;
        r.Serie = 1;
        r.Portata = 10000;
        unit.ApplyRowEdit(r);
        unit.UpdateFaceVelocities();
        unit.m_bSizeChosen = true;
        steam = dynamic_cast<CUmidifVapore*>(unit.AddSection(kSteamHumidifier, -1));
        const auto read = ProducerCatalogue::ReadAll(databases.m_dbMacchine, error);
        ready = ready && steam && read;
        if (read)
            rows = *read;
        if (steam) {
            steam->SetInletAir(20.0, 30.0);
            steam->SetPageInputs({60.0, CUmidifVapore::kListBrand, steam->GetControl(), steam->GetVoltage()});
        }
    }
};

} // namespace

static void BM_SteamSelection(benchmark::State& state)
{
    Fixture f;
    if (!f.ready) {
        state.SkipWithError("demo archive not available");
        return;
    }
    QString message;
    f.steam->Calculate(message);   // the producers are read once, as in a session
    SteamRequest request;
    request.partWidth = 1230.0;
    request.partHeight = 770.0;
    request.airFlow = 10000.0;
    request.steamFlow = 60.0;
    request.outletRh = f.steam->GetOutletRh();
    double section = 0.0;
    double engine = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(f.steam->Calculate(message));
        section += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        start = Clock::now();
        int code = 0;
        benchmark::DoNotOptimize(SteamHumidifierEngine::SelectProducers(request, f.rows, CUmidifVapore::kListBrand, code));
        benchmark::DoNotOptimize(SteamHumidifierEngine::SelectDistributors(request, code));
        engine += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    state.counters["ratio_to_engine"] = engine > 0.0 ? section / engine : 0.0;
}
BENCHMARK(BM_SteamSelection)->Unit(benchmark::kMicrosecond);

static void BM_AdiabaticOutlet(benchmark::State& state)
{
    const CGas gas;
    AdiabaticInput in;
    in.tempin = 30.0;
    in.umrel = 20.0;
    in.saturationEfficiency = 0.85;
    int evaluations = 0;
    double search = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        const AdiabaticOutlet out = AdiabaticOutletCalc::Calc(in, gas);
        benchmark::DoNotOptimize(out);
        search += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        evaluations = out.evaluations;
        start = Clock::now();
        const double p = AdiabaticOutletCalc::kPressure;
        double sum = gas.GetEnthalpy(30.0, 20.0, p) + gas.GetHumidityRatio(30.0, 20.0, p);
        for (int i = 0; i < out.saturationEvaluations; ++i)
            sum += gas.GetEnthalpy(10.0 + i * 0.5, 100.0, p);
        sum += gas.GetHumidityRatio(15.6, 100.0, p);
        for (int i = out.saturationEvaluations; i < evaluations; ++i)
            sum += gas.GetEnthalpyFromX(10.0 + i * 0.5, 0.0102, p);
        sum += gas.GetRelHumidity(17.7, 10.2, p) + RoundTo(2, 17.7312) + RoundTo(2, 75.4567);
        benchmark::DoNotOptimize(sum);
        plain += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    state.counters["ratio_to_gas"] = plain > 0.0 ? search / plain : 0.0;
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(BM_AdiabaticOutlet)->Unit(benchmark::kMicrosecond);
