// The panelisation of a stacked unit (return part of a fan and a three-damper mixing box over a
// supply part of filter, coils and fan; walls divided by the panel limits), and the save and
// load of a unit's production info (its panels and machinings) on a copy of the demo archive,
// against a plain program writing and reading the same rows through the SQLite C API in one
// transaction. The "ratio" counter is ours over plain. Goals: panelisation below 20 ms; storage
// ratio at most 2.
#include "../tests/production/PanelisationUnits.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/CDBCmdBase.h"
#include "production/ProductionInfoStore.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"
#include "support/DemoUnitFixture.h"
#include "support/PlainSqlite.h"
#include "support/SideBySide.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kPanelLimit = 900.0;   // mm: walls of the unit are divided into several panels

void StackedUnit(COffer& unit)
{
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    FillPanelUnit(unit, 1,
                  {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kCoolingCoil, 900.0},
                   {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}, {kSilencer, 1000.0}});
    unit.GetStructurePrices().PanelSizeLimit1 = kPanelLimit;
    unit.GetStructurePrices().PanelSizeLimit2 = kPanelLimit;
}

// The plain reference of the panelisation: one panel per built wall of every module, less the
// edge gaps, as a program without profiles would do it.
double PlainPanels(const std::vector<infoPannelliSezione>& modules)
{
    double area = 0.0;
    for (const infoPannelliSezione& m : modules) {
        for (int w = 1; w <= infoPannelliSezione::kWallCount; ++w) {
            const double across = w >= 5 ? m.width : m.height;
            const double along = w == 1 || w == 3 ? m.width : m.length;
            area += m.IsWallShown(w) ? (along - 3.0) * (across - 3.0) : 0.0;
        }
    }
    return area;
}

void BM_PanelisationOfStackedUnit(benchmark::State& state)
{
    COffer unit;
    StackedUnit(unit);
    SideBySide timing;
    QString error;
    for (auto _ : state) {
        timing.Ours([&] {
            if (!UnitPanelisation(unit).RecalcStructure(true, error))
                state.SkipWithError(error.toStdString().c_str());
        });
        timing.Plain([&] { benchmark::DoNotOptimize(PlainPanels(UnitProductionData::Of(unit).modules)); });
    }
    state.counters["panels"] = static_cast<double>(UnitProductionData::Of(unit).panelList.size());
    timing.Report(state);
}
BENCHMARK(BM_PanelisationOfStackedUnit)->Unit(benchmark::kMillisecond);

// The same rows as ProductionInfoStore writes, through prepared C API statements.
bool PlainSaveAndLoad(PlainSqlite& db, int id, const StoredPanels& rows)
{
    if (!db.Exec("BEGIN IMMEDIATE"))
        return false;
    sqlite3_stmt* del = db.Prepared("DELETE FROM OFFERTA_PANNELLI WHERE IDOfferRighe = ?");
    sqlite3_bind_int(del, 1, id);
    sqlite3_step(del);
    sqlite3_stmt* ins = db.Prepared(
        "INSERT INTO OFFERTA_PANNELLI (IDOfferRighe, IDSezione, x, y, area, posx, posy, posz, lucex, lucey, bEmpty, "
        "bSoloLamiera, bDoor, tagliox, taglioy, spessore, doorType, nManiglie, matInterno, matEsterno, Isolamento, "
        "spessoreLamInterno, spessoreLamEsterno, codice, parete, sectionno, lenporta, altporta, inc, inizioispezione, "
        "latoPortina) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (const StoredPanel& r : rows.panels) {
        sqlite3_reset(ins);
        const svilPann& p = r.panel;
        const double reals[] = {p.x, p.y, p.area, p.posx, p.posy, p.posz, p.lucex, p.lucey};
        sqlite3_bind_int(ins, 1, id);
        sqlite3_bind_int(ins, 2, r.module);
        for (int i = 0; i < 8; ++i)
            sqlite3_bind_double(ins, 3 + i, reals[i]);
        const int flags[] = {p.bEmpty, p.bSoloLamiera, p.bDoor, p.tagliox, p.taglioy};
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_int(ins, 11 + i, flags[i]);
        sqlite3_bind_double(ins, 16, p.spessore);
        const int codes[] = {p.doorType, p.nManiglie, p.matInterno, p.matEsterno, p.Isolamento};
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_int(ins, 17 + i, codes[i]);
        sqlite3_bind_double(ins, 22, p.spessoreLamInterno);
        sqlite3_bind_double(ins, 23, p.spessoreLamEsterno);
        const std::string code = p.codice.toStdString();
        sqlite3_bind_text(ins, 24, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(ins, 25, r.wall);
        sqlite3_bind_int(ins, 26, r.sectionNo);
        sqlite3_bind_double(ins, 27, r.lenporta);
        sqlite3_bind_double(ins, 28, r.altporta);
        sqlite3_bind_int(ins, 29, r.inc);
        sqlite3_bind_double(ins, 30, r.inizioispezione);
        sqlite3_bind_int(ins, 31, r.latoPortina);
        if (sqlite3_step(ins) != SQLITE_DONE)
            return false;
    }
    if (!db.Exec("COMMIT"))
        return false;
    sqlite3_stmt* sel = db.Prepared("SELECT * FROM OFFERTA_PANNELLI WHERE IDOfferRighe = ? ORDER BY IDPannello");
    sqlite3_bind_int(sel, 1, id);
    std::vector<PlainRow> read;
    return PlainSqlite::ReadAll(sel, read) && read.size() == rows.panels.size();
}

void BM_ProductionInfoSaveLoadVsPlain(benchmark::State& state)
{
    DemoUnitFixture f;
    CDBCmdBase& offers = f.databases.m_dbOfferte;
    QString error;
    COffer unit;
    StackedUnit(unit);
    // Two unit rows to write against: ours and the plain side's.
    COfferStore store(f.databases);
    int ids[2] = {-1, -1};
    bool ready = f.ready && UnitPanelisation(unit).RecalcStructure(true, error);
    for (int& id : ids) {
        f.unit.m_bNewUnit = true;
        ready = ready && store.Save(f.unit);
        id = f.unit.Row().IDOfferRighe;
    }
    if (!ready) {
        state.SkipWithError("demo archive or unit rows not available");
        return;
    }
    UnitProductionData& data = UnitProductionData::Of(unit);
    data.stored.edited = true;
    const StoredPanels plainRows = ProductionInfoStore::FromModules(data.modules);
    PlainSqlite plain(offers.Source().file.toStdString());
    SideBySide timing;
    for (auto _ : state) {
        timing.Ours([&] {
            StoredPanels read;
            if (!ProductionInfoStore::Save(offers, ids[0], data, error) || !ProductionInfoStore::Read(offers, ids[0], read, error))
                state.SkipWithError(error.toStdString().c_str());
        });
        timing.Plain([&] {
            if (!PlainSaveAndLoad(plain, ids[1], plainRows))
                state.SkipWithError(plain.Error());
        });
    }
    state.counters["panels"] = static_cast<double>(plainRows.panels.size());
    timing.Report(state);
}
BENCHMARK(BM_ProductionInfoSaveLoadVsPlain)->Unit(benchmark::kMillisecond);

} // namespace
