// A production drawing of 20,000 graphics and 500 block references written as DXF and read
// back by our writer and reader, against writing the same text with plain fprintf,
// pair by pair, in the same run. The counter "ratio" is our processor time over the fprintf
// time (goal: 3 or less); processor time, because wall time swings on a busy machine.
#include "platform/cad/CadDrawing.h"
#include "platform/cad/DxfReader.h"
#include "platform/cad/DxfWriter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kGraphics = 20000;
constexpr int kReferences = 500;
constexpr int kBlocks = 10;

CadDrawing SampleDrawing()
{
    CadDrawing d;
    for (const char* name : {"int", "quote", "Struttura", "PANNELLIP"})
        d.AddLayer(CadLayer{QString::fromLatin1(name)});
    for (int b = 0; b < kBlocks; ++b) {
        std::vector<std::unique_ptr<CadEntity>> parts;
        parts.push_back(CadEntity::Rectangle({0, 0}, {1000.0 + b, 50}));
        parts.push_back(CadEntity::Line({0, 25}, {1000.0 + b, 25}));
        d.AddBlock(QStringLiteral("PAN%1").arg(1000 + b), QPointF(), std::move(parts));
    }
    for (int i = 0; i < kGraphics; ++i) {
        const double x = (i % 200) * 37.5;
        const double y = (i / 200) * 41.25;
        std::unique_ptr<CadEntity> e;
        switch (i % 5) {
        case 0: e = CadEntity::Line({x, y}, {x + 30.25, y + 12.5}); break;
        case 1: e = CadEntity::Rectangle({x, y}, {x + 20, y + 10}); break;
        case 2: e = CadEntity::Circle({x, y}, 2.75); break;
        case 3: e = CadEntity::Text(QStringLiteral("Sezione %1").arg(i), {x, y}, 50); break;
        default: {
            e = CadEntity::Dimension({x, y}, {x + 1000, y}, {x, y + 150}, 0);
            e->SetHeight(84);
            break;
        }
        }
        e->SetLayer(i % 2 ? QStringLiteral("int") : QStringLiteral("quote"));
        e->Properties().Set(QStringLiteral("IDSECTION"), i % 12);
        d.Add(std::move(e));
    }
    for (int r = 0; r < kReferences; ++r)
        d.Add(CadEntity::Insert(QStringLiteral("PAN%1").arg(1000 + r % kBlocks), {r * 10.0, -500}, {1, 1}, 0));
    return d;
}

// The pairs of a DXF text, as views into it.
std::vector<std::pair<std::string_view, std::string_view>> Pairs(const std::string& text)
{
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t a = rest.find('\n');
        const size_t b = rest.find('\n', a + 1);
        pairs.emplace_back(rest.substr(0, a), rest.substr(a + 1, b - a - 1));
        rest.remove_prefix(b == std::string_view::npos ? rest.size() : b + 1);
    }
    return pairs;
}

// Processor time of this process (user and system), steadier than wall time on a busy machine.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_CadWriteReadAgainstFprintf(benchmark::State& state)
{
    const CadDrawing drawing = SampleDrawing();
    const std::string text = DxfWriter::ToText(drawing);
    const auto pairs = Pairs(text);
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.dxf"));
    const QByteArray plain = dir.filePath(QStringLiteral("plain.dxf")).toLocal8Bit();
    double oursSeconds = 0.0;
    double plainSeconds = 0.0;
    for (auto _ : state) {
        double start = CpuSeconds();
        QString error;
        if (!DxfWriter::Write(drawing, ours, error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        const auto read = DxfReader::Read(ours, error);
        benchmark::DoNotOptimize(read.get());
        oursSeconds += CpuSeconds() - start;

        start = CpuSeconds();
        FILE* f = std::fopen(plain.constData(), "w");
        for (const auto& [code, value] : pairs)
            std::fprintf(f, "%.*s\n%.*s\n", static_cast<int>(code.size()), code.data(), static_cast<int>(value.size()),
                         value.data());
        std::fclose(f);
        plainSeconds += CpuSeconds() - start;
    }
    state.counters["ours_ms"] = benchmark::Counter(oursSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["fprintf_ms"] = benchmark::Counter(plainSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plainSeconds > 0.0 ? oursSeconds / plainSeconds : 0.0;
}
BENCHMARK(BM_CadWriteReadAgainstFprintf)->Unit(benchmark::kMillisecond);

} // namespace

