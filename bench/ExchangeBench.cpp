// Export and import of an offer of 10 units of 12 sections as an offer transfer file, against
// the offers store's own save and load of the same offer, in the same run: the counters give
// both times per offer and their ratio (goal: the exchange within 3 times the store).
#include "support/DemoUnitFixture.h"

#include "exchange/COfferImport.h"
#include "exchange/COfferTransferWriter.h"
#include "exchange/TransferFileReader.h"
#include "offer/storage/COfferStore.h"

#include <QBuffer>
#include <QDate>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Number of saves of the same unit object in one store pass.
constexpr int kUnits = 10;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// Holds the two sides of the comparison. SaveAndLoad comes first in a pass, because
// ExportAndImport exports the offer whose ID stands in the unit's header.
struct Fixture : DemoUnitFixture
{
    bool SaveAndLoad(COfferStore& store)
    {
        // Both flags are set again on every call, so each pass starts its first save as a new
        // offer with a new unit, not as an update of the previous pass's offer.
        unit.m_bNewOffer = true;
        unit.m_bNewUnit = true;
        for (int i = 0; i < kUnits; ++i)
            if (!store.Save(unit))
                return false;
        // One COffer receives all the loaded units in turn, driven by the row list that the unit
        // holds after the saves.
        COffer opened;
        for (const RigheOffertaS& r : unit.m_unitRows)
            if (!store.LoadUnit(opened, unit.Header().IDOffer, r.IDOFFERRIGHE, false))
                return false;
        return true;
    }

    bool ExportAndImport(int number)
    {
        // The transfer file is kept in memory, so the exchange time contains no file access for
        // it; the database work on both ends remains.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        COfferTransferWriter writer(databases.m_dbOfferte);
        if (writer.Write(unit.Header().IDOffer, buffer, "bench", "bench", nullptr, error) !=
            COfferTransferWriter::Result::Written)
            return false;
        TransferDocument document;
        // Reads the bytes just written back into a document, so the import works on parsed data,
        // as it would with a received file.
        if (TransferFileReader::ReadBytes(buffer.data(), document, error) != TransferFileReader::Outcome::Read)
            return false;
        OfferImportRequest request;
        // The caller raises the number in each pass, giving X1, X2 and so on, so that the imported
        // offers have different numbers in the one database.
        request.numberText = QStringLiteral("X%1").arg(number);
        request.year = QDate::currentDate().year();
        COfferImport import(databases.m_dbOfferte);
        // Any result other than Imported makes the pass fail.
        return import.Import(document, request, nullptr, error) == COfferImport::Result::Imported;
    }
};

void BM_ExchangeAgainstStore(benchmark::State& state)
{
    Fixture f;
    if (!f.ready) {
        state.SkipWithError("demo archive not available");
        return;
    }
    // Created once outside the timed part, so building the store is charged to neither side.
    COfferStore store(f.databases);
    double storeSeconds = 0.0;
    double exchangeSeconds = 0.0;
    int number = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!f.SaveAndLoad(store)) {
            state.SkipWithError("save or load failed");
            return;
        }
        // Ends the store time and starts the exchange time, so nothing falls between the two
        // measurements.
        const Clock::time_point stored = Clock::now();
        if (!f.ExportAndImport(++number)) {
            state.SkipWithError("export or import failed");
            return;
        }
        const Clock::time_point exchanged = Clock::now();
        storeSeconds += Seconds(start, stored);
        exchangeSeconds += Seconds(stored, exchanged);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["store_save_load_ms"] = 1000.0 * storeSeconds / n;
    state.counters["export_import_ms"] = 1000.0 * exchangeSeconds / n;
    // Exchange over store, from the totals: 1.5 s against 0.5 s gives 3, just at the goal.
    state.counters["ratio"] = storeSeconds > 0.0 ? exchangeSeconds / storeSeconds : 0.0;
}
// Five fixed passes also bound how far the database grows, as the offers of earlier passes are not
// deleted.
BENCHMARK(BM_ExchangeAgainstStore)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
