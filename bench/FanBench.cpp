// One search at each fan maker's adapter over the whole shipped range (goal: under 10 ms each).
#include "makers/fans/EbmPapstLibrary.h"
#include "makers/fans/GebhardtService.h"
#include "makers/fans/ZiehlAbeggSelector.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Found from the path of this source file as compiled in, not from the program's location, so the
// source tree with share/fans must be present at run time.
QString DataFolder()
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../share/fans"));
}

void ZiehlAbeggSearch(benchmark::State& state)
{
    QTemporaryDir charts;
    ZiehlAbeggSelector za;
    QString error;
    // Opening the data lies outside the timed loop, so the figures show a search on a library that
    // is already open.
    if (!za.Open(DataFolder(), charts.path(), error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    // Every value is passed as a string, numbers included. The request is built once and repeated
    // unchanged.
    const std::u16string request = uR"({"cmd" : "search", "cmd_param" : "0", "spec_products":"PF_50", "qv" : "6000",
        "psf" : "500", "air_density" : "1.204", "ambient_temperature" : "20", "motor_safety_margin" : "10"})";
    size_t length = 0;
    for (auto _ : state)
        length = za.Call(request).size();
    state.counters["answer_chars"] = static_cast<double>(length);
}

void GebhardtBlackbox(benchmark::State& state)
{
    GebhardtService service;
    QString error;
    if (!service.Open(DataFolder(), error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    // The arguments go by position, so empty strings hold the places of values that are not given
    // and must not be removed.
    const std::vector<std::string> args = {"", "500", "RIEMEN", "", "", "ID_KEIN", "ID_KEIN", "20", "C", "8000",
        "m3/h", "", "500", "PA", "B", "1.20", "kg/m^3", "0", "", "0,9", "1,4", "10", "0", "0", "0", "0.00", "MM",
        "0.00", "MM", "3-400-50", "NEIN", "NEIN", "4.15", "DE"};
    int length = 0;
    // Blackbox returns a length, reported below as answer_chars; the answer text itself is not
    // fetched here.
    for (auto _ : state)
        length = service.Blackbox(args);
    state.counters["answer_chars"] = length;
}

void EbmPapstSearch(benchmark::State& state)
{
    EbmPapstLibrary lib;
    // A negative return means that the data could not be loaded; zero and above are accepted.
    if (lib.SetXmlPath(DataFolder().toStdString()) < 0) {
        state.SkipWithError("no fan data");
        return;
    }
    // Declared outside the loop, so one string object takes the answer of every pass.
    std::string answer;
    int count = 0;
    // The query is one string with fields separated by semicolons, where an empty field still
    // holds its place.
    for (auto _ : state)
        count = lib.SearchProducts("6000;500;10.00;1.20;0;0;10.00;;ebmpapst;0;F;40000;F", answer);
    state.counters["products"] = count;
}

} // namespace

// All three report in milliseconds, to be read directly against the goal of 10 ms.
BENCHMARK(ZiehlAbeggSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(GebhardtBlackbox)->Unit(benchmark::kMillisecond);
BENCHMARK(EbmPapstSearch)->Unit(benchmark::kMillisecond);
