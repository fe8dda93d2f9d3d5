// Saving and loading an offer of 10 units of 12 sections each, on a copy of the demo archive,
// each against the same rows read or inserted with plain prepared SQLite statements in the same
// run (support/PlainUnitRows): one save writes the offer in one transaction per unit, the other
// the whole offer in one transaction, the plain side likewise; every load opens each unit with
// its sections. The "ratio" counter is ours over plain.
#include "offer/storage/COfferStore.h"
#include "support/DemoUnitFixture.h"
#include "support/PlainUnitRows.h"
#include "support/SideBySide.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kUnits = 10;

struct Fixture : DemoUnitFixture
{
    std::string OffersFile() const { return databases.m_dbOfferte.Source().file.toStdString(); }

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

    // Opens every unit of the offer just saved, into `opened`, listed in `units`.
    bool OpenOffer(COfferStore& store, std::vector<std::unique_ptr<COffer>>& opened, std::vector<COffer*>& units)
    {
        for (const RigheOffertaS& r : unit.m_unitRows) {
            opened.push_back(std::make_unique<COffer>());
            if (!store.LoadUnit(*opened.back(), unit.Header().IDOffer, r.IDOFFERRIGHE, false))
                return false;
            units.push_back(opened.back().get());
        }
        return !units.empty();
    }

    // The rows of the first unit as stored, for the plain side to insert again.
    bool StoredRows(PlainSqlite& plain, PlainUnitRows& rows) const
    {
        return PlainUnitStore::Read(plain, unit.Header().IDOffer, unit.m_unitRows.front().IDOFFERRIGHE, rows);
    }
};

// The plain side of a save: the same rows inserted as one new offer, `unitsPerTransaction` units
// in each transaction.
bool PlainSaveOffer(PlainSqlite& plain, const PlainUnitRows& rows, int& number, int unitsPerTransaction)
{
    sqlite3_int64 idOffer = -1;
    for (int i = 0; i < kUnits; ++i) {
        const bool first = i % unitsPerTransaction == 0;
        const bool last = (i + 1) % unitsPerTransaction == 0 || i + 1 == kUnits;
        if (first && !plain.Exec("BEGIN IMMEDIATE"))
            return false;
        if (i == 0)
            idOffer = PlainUnitStore::InsertHeader(plain, rows, --number);
        if (idOffer < 0 || !PlainUnitStore::Insert(plain, idOffer, rows))
            return false;
        if (last && !plain.Exec("COMMIT"))
            return false;
    }
    return true;
}

// Runs `saveOurs` against the plain save of the same rows, `plainUnitsPerTransaction` units in
// each of its transactions.
template <class SaveOurs>
void SaveOfferOfTenUnits(benchmark::State& state, Fixture& f, int plainUnitsPerTransaction, SaveOurs&& saveOurs)
{
    PlainSqlite plain(f.OffersFile());
    PlainUnitRows rows;
    if (!plain.IsOpen() || !f.StoredRows(plain, rows)) {
        state.SkipWithError("demo archive not available");
        return;
    }
    int number = 0;   // the plain side's offer numbers count down, clear of the store's
    SideBySide sides;
    for (auto _ : state) {
        bool ok = true;
        sides.Ours([&] { ok = saveOurs(); });
        const bool oursSaved = ok;
        sides.Plain([&] { ok = ok && PlainSaveOffer(plain, rows, number, plainUnitsPerTransaction); });
        if (!ok) {
            state.SkipWithError(oursSaved ? "the plain save failed" : "save failed");
            break;
        }
    }
    sides.Report(state);
}

// Each unit saved on its own (one transaction per unit), against the plain save likewise.
void BM_SaveOfferOfTenUnits(benchmark::State& state)
{
    Fixture f;
    COfferStore store(f.databases);
    if (!f.ready || !f.SaveOffer(store)) {
        state.SkipWithError("demo archive not available");
        return;
    }
    SaveOfferOfTenUnits(state, f, 1, [&] { return f.SaveOffer(store); });
}
BENCHMARK(BM_SaveOfferOfTenUnits)->Unit(benchmark::kMillisecond);

// The ten units saved as a new offer in one transaction, against the plain save likewise.
void BM_SaveOfferOfTenUnitsVsOneTransaction(benchmark::State& state)
{
    Fixture f;
    COfferStore store(f.databases);
    std::vector<std::unique_ptr<COffer>> opened;
    std::vector<COffer*> units;
    if (!f.ready || !f.SaveOffer(store) || !f.OpenOffer(store, opened, units)) {
        state.SkipWithError("demo archive not available");
        return;
    }
    SaveOfferOfTenUnits(state, f, kUnits, [&] {
        units.front()->m_bNewOffer = true;
        return store.SaveOffer(units);
    });
}
BENCHMARK(BM_SaveOfferOfTenUnitsVsOneTransaction)->Unit(benchmark::kMillisecond);

void BM_LoadOfferOfTenUnits(benchmark::State& state)
{
    Fixture f;
    COfferStore store(f.databases);
    PlainSqlite plain(f.OffersFile());
    if (!f.ready || !plain.IsOpen() || !f.SaveOffer(store)) {
        state.SkipWithError("demo archive not available");
        return;
    }
    const int idOffer = f.unit.Header().IDOffer;
    std::vector<int> ids;
    for (const RigheOffertaS& r : f.unit.m_unitRows)
        ids.push_back(r.IDOFFERRIGHE);
    COffer opened;
    SideBySide sides;
    for (auto _ : state) {
        bool ok = true;
        sides.Ours([&] {
            for (int id : ids)
                ok = store.LoadUnit(opened, idOffer, id, false) && ok;
        });
        sides.Plain([&] {
            for (int id : ids) {
                PlainUnitRows rows;
                ok = PlainUnitStore::Read(plain, idOffer, id, rows) && ok;
                benchmark::DoNotOptimize(rows);
            }
        });
        if (!ok) {
            state.SkipWithError("load failed");
            break;
        }
    }
    sides.Report(state);
}
BENCHMARK(BM_LoadOfferOfTenUnits)->Unit(benchmark::kMillisecond);

} // namespace
