// Upload and download of a 10-unit offer's zipped transfer file against the local Azurite
// server (OVU_TEST_AZURITE_BLOB / OVU_TEST_AZURITE_TABLE, as scripts/test-servers.sh starts it):
// the remote-offer save (entity read, blob put, conditional entity write, old blob removed) and
// the blob download, against the plain reference of writing and reading the same zip locally
// plus one bare HTTP round trip each to the same server, in the same run. The counters give
// both times and their ratio (goal: within 2 times the reference).
#include "support/DemoUnitFixture.h"

#include "exchange/CCloudManager.h"
#include "exchange/COfferExport.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/RemoteOfferKey.h"
#include "offer/storage/COfferStore.h"
#include "platform/cloud/CloudConfig.h"
#include "platform/cloud/CloudTableClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <chrono>
#include <curl/curl.h>

namespace {

// How many times Prepare saves the demo unit before the export, which sets how much offer data
// ends up in the zip.
constexpr int kUnits = 10;
using Clock = std::chrono::steady_clock;
// Azurite's published development account (the same on every installation of the emulator).
const char* const kAccount = "devstoreaccount1";
const char* const kKey = "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// libcurl takes any return value other than the number of bytes handed over as a write error and
// aborts the transfer, so the full product is returned although nothing is stored. Without this
// callback the body would go to standard output.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// One bare request to the server: the network round trip the reference side is allowed.
bool PlainRoundTrip(const QByteArray& url)
{
    // A new handle per call means a new connection too, so each reference trip pays for connecting
    // as well as for the request.
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    // CURLE_OK says that an HTTP exchange took place, whatever its status code, because
    // CURLOPT_FAILONERROR is not set. The unsigned request may therefore be refused by the server
    // and still count as a round trip.
    const bool ok = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_cleanup(curl);
    return ok;
}

// Reads the zip whole, writes it to the target and reads the target back, the local counterpart of
// an upload followed by a download. The check compares sizes, not contents.
bool PlainLocalCopy(const QString& zip, const QString& target)
{
    QFile source(zip);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        return false;
    // Closing flushes QFile's buffer; the second QFile opened on the same path could otherwise see
    // a shorter file.
    out.close();
    QFile back(target);
    return back.open(QIODevice::ReadOnly) && back.readAll().size() == bytes.size();
}

// Adds a configured cloud connection and one exported zip to the demo unit. Prepare has to succeed
// before zip or the cloud tables are used.
struct Fixture : DemoUnitFixture
{
    CCloudManager cloud;
    QString zip;

    bool Prepare()
    {
        CloudConfig config;
        config.account = QString::fromLatin1(kAccount);
        config.key = QString::fromLatin1(kKey);
        config.blobEndpoint = qEnvironmentVariable("OVU_TEST_AZURITE_BLOB");
        config.tableEndpoint = qEnvironmentVariable("OVU_TEST_AZURITE_TABLE");
        QString error;
        CloudError cloudError;
        // The chain stops at the first failure: the demo data must be ready, then the connection
        // configured, and only then can the offers table be created and the tables listed.
        if (!ready || !cloud.Configure(config, error) ||
            !cloud.Table()->CreateTable(CCloudManager::kOffersTable, cloudError) || !cloud.ListTables(cloudError))
            return false;
        cloud.SelectCloudCompany(99999);
        COfferStore store(databases);
        for (int i = 0; i < kUnits; ++i)
            if (!store.Save(unit))
                return false;
        OfferExportRequest request;
        request.idOffer = unit.Header().IDOffer;
        request.numberText = QStringLiteral("BENCH");
        request.exportFolder = QDir(dir.path()).filePath(QStringLiteral("EXPORT"));
        request.userName = QStringLiteral("bench");
        // No user is present during a benchmark run, so the export is asked to run without
        // interaction.
        request.interactive = false;
        COfferExport exporter(databases.m_dbOfferte);
        // Any outcome other than Written counts as failure, since WrittenPath is needed as the
        // file to upload.
        if (exporter.Run(request, nullptr, error) != COfferExport::Result::Written)
            return false;
        zip = exporter.WrittenPath();
        return true;
    }

    // Describes the exported offer with fixed key fields, so repeated calls on one fixture give
    // the same values.
    RemoteOfferInfo Offer() const
    {
        RemoteOfferInfo info;
        info.codagenzia = QStringLiteral("0001");
        info.idutente = 1;
        info.anno = 2023;
        info.progr = 1;
        info.idofferta = static_cast<int>(unit.Header().IDOffer);
        info.shared = RemoteOfferInfo::kSharedFree;
        return info;
    }
};

void BM_CloudAgainstLocalZip(benchmark::State& state)
{
    // Checked before the fixture is built, so a machine without the server skips the benchmark
    // without preparing any demo data.
    if (!qEnvironmentVariableIsSet("OVU_TEST_AZURITE_BLOB") || !qEnvironmentVariableIsSet("OVU_TEST_AZURITE_TABLE")) {
        state.SkipWithError("no Azurite server (source scripts/test-servers.sh first)");
        return;
    }
    Fixture f;
    if (!f.Prepare()) {
        state.SkipWithError("demo archive, export or cloud tables not available");
        return;
    }
    CRemoteOfferTable table(f.cloud);
    const RemoteOfferInfo offer = f.Offer();
    QString rowKey;
    QString keyError;
    // Built once, because the same constant offer is saved in every pass and its row key does not
    // change.
    RemoteOfferKey::Build(offer, rowKey, keyError);
    const QString down = QDir(f.dir.path()).filePath(QStringLiteral("down.zip"));
    const QString local = QDir(f.dir.path()).filePath(QStringLiteral("local.zip"));
    const QByteArray ping = qEnvironmentVariable("OVU_TEST_AZURITE_BLOB").toUtf8();
    double cloudSeconds = 0.0;
    double plainSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        RemoteOfferInfo current;
        CloudError error;
        // Save takes the offer as const, so the name of the blob it wrote does not come back
        // through it. Current reads the stored entity by row key to get blobname, and the download
        // then uses that name; the three calls depend on this order.
        if (!table.Save(offer, f.zip) || !table.Current(rowKey, current) ||
            !f.cloud.DownloadBlob(down, current.blobname, f.cloud.Container(), error)) {
            state.SkipWithError("the upload or the download failed");
            return;
        }
        // This one reading ends the cloud part and starts the plain part. With readings at 0, 30
        // and 40 ms the cloud gets 30 ms, the reference 10 ms and the ratio is 3.
        const Clock::time_point clouded = Clock::now();
        // Two round trips, one standing for the upload and one for the download.
        if (!PlainLocalCopy(f.zip, local) || !PlainRoundTrip(ping) || !PlainRoundTrip(ping)) {
            state.SkipWithError("the plain reference failed");
            return;
        }
        const Clock::time_point plain = Clock::now();
        cloudSeconds += Seconds(start, clouded);
        plainSeconds += Seconds(clouded, plain);
    }
    const double n = static_cast<double>(state.iterations());
    // The sums are in seconds over all passes: 0.6 s in 20 passes gives 30 ms.
    state.counters["cloud_up_down_ms"] = 1000.0 * cloudSeconds / n;
    state.counters["local_zip_2_round_trips_ms"] = 1000.0 * plainSeconds / n;
    // Taken from the totals, so the pass count cancels out; zero reference time yields 0 instead
    // of a division by zero.
    state.counters["ratio"] = plainSeconds > 0.0 ? cloudSeconds / plainSeconds : 0.0;
    state.counters["zip_kb"] = QFileInfo(f.zip).size() / 1024.0;
}
// The pass count is fixed at 20 instead of being chosen by the library from the measured time.
BENCHMARK(BM_CloudAgainstLocalZip)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
