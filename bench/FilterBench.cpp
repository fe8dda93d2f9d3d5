// Cell arrangement of the largest demo face (DEMO 22: 3720 x 1990 mm) with framed 592 mm cells and
// 287 mm cells beside them, against its plain reference (the column and row counts by division
// alone) in the same run. Counters: microseconds per arrangement (goal below 1000) and the ratio
// to the reference.
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterCellArrangement.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

FilterCellSize Cell(int id, int width, int height)
{
    FilterCellRow row;
    row.IDFILTRO = id;
    row.DIMB = width;
    row.DIMA = height;
    row.DIMC = 48;
    row.IDDIMTELAIO = id;
    FilterFrameRow frame;
    frame.DIMBTEL = width;
    frame.DIMATEL = height;
    frame.DIMCTEL = 50;
    row.frame = frame;
    return FilterCellSize::FromRow(row, false);
}

int PlainCount(int height, int width, int cell, int second)
{
    const int columns = width / cell;
    const int rows = height / cell;
    return rows * columns + rows * ((width - columns * cell) / second);
}

} // namespace

static void BM_CellArrangementOfTheLargestFace(benchmark::State& state)
{
    constexpr int kRepeats = 1000;
    FilterCellArrangement::Face face;
    face.height = 1990;
    face.width = 3720;
    face.kind = kCellFilter;
    const FilterCellArrangement::Cells cells{Cell(1, 592, 592), Cell(2, 287, 592), std::nullopt, std::nullopt};
    using Clock = std::chrono::steady_clock;
    double ours = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kRepeats; ++i) {
            const auto c = FilterCellArrangement::Arrange(face, cells);
            benchmark::DoNotOptimize(FilterCellArrangement::Measure(*c, false).area);
        }
        ours += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < kRepeats; ++i) {
            benchmark::DoNotOptimize(face.height);
            benchmark::DoNotOptimize(PlainCount(face.height, face.width, 592, 287));
        }
        plain += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    const double runs = static_cast<double>(state.iterations()) * kRepeats;
    state.counters["us_per_arrangement"] = ours / runs;
    state.counters["ratio_to_plain"] = plain > 0.0 ? ours / plain : 0.0;
}
BENCHMARK(BM_CellArrangementOfTheLargestFace)->Unit(benchmark::kMillisecond);
