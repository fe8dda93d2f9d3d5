// Saving and loading an offer of 10 units of 12 sections each, on a copy of the demo archive:
// every save writes the whole offer in one transaction per unit; every load opens each unit
// with its sections.
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kUnits = 10;
const int kKinds[12] = {10, 6, 3, 4, 21, 16, 9, 10, 26, 3, 21, 10};

struct Fixture
{
    QTemporaryDir dir;
    CDatabases databases;
    COffer unit;
    bool ready = false;

    Fixture()
    {
        QString error;
        QString failed;
        QStringList problems;
        ready = DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error) &&
                databases.OpenArchive(dir.path(), failed, error) &&
                CCatalogue::Instance().Load(databases.m_dbMacchine, databases.m_dbPrezzi, [](int) { return QString(); },
                                            problems) &&
                g_Language.Open(QStringLiteral("English"), databases.m_dbLanguage);
        unit.m_bSizeChosen = true;
        unit.m_row.IDMacchina = 1;
        unit.m_row.Portata = 4000;
        for (int kind : kKinds)
            unit.AddSection(kind, -1);
        unit.m_aExtraPrices = {{QStringLiteral("Transport"), Currency(150, 0)}};
    }

    // Saves the unit kUnits times as the units of one new offer.
    bool SaveOffer(COfferStore& store)
    {
        unit.m_bNewOffer = true;
        unit.m_bNewUnit = true;
        for (int i = 0; i < kUnits; ++i)
            if (!store.Save(unit))
                return false;
        return true;
    }
};

void BM_SaveOfferOfTenUnits(benchmark::State& state)
{
    Fixture f;
    if (!f.ready) {
        state.SkipWithError("demo archive not available");
        return;
    }
    COfferStore store(f.databases);
    for (auto _ : state)
        if (!f.SaveOffer(store))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveOfferOfTenUnits)->Unit(benchmark::kMillisecond);

void BM_LoadOfferOfTenUnits(benchmark::State& state)
{
    Fixture f;
    COfferStore store(f.databases);
    if (!f.ready || !f.SaveOffer(store)) {
        state.SkipWithError("demo archive not available");
        return;
    }
    const int idOffer = f.unit.m_header.IDOffer;
    std::vector<int> rows;
    for (const RigheOffertaS& r : f.unit.m_unitRows)
        rows.push_back(r.IDOFFERRIGHE);
    COffer opened;
    for (auto _ : state)
        for (int id : rows)
            if (!store.LoadUnit(opened, idOffer, id, false))
                state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadOfferOfTenUnits)->Unit(benchmark::kMillisecond);

} // namespace
