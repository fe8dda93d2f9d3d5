#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 (libFuzzer + AddressSanitizer) in ./build-fuzz and runs
# the formula target for the given number of seconds (default 60), starting from the seed
# formulas in fuzz/corpus/formula, then the offer transfer-file target for the second number of
# seconds (default 30), from fuzz/corpus/transfer, then the DXF reader, the RTF reader and the
# stored exchanger solutions for the third number of seconds each (default 20), from
# fuzz/corpus/dxf, rtf and selection. Exits non-zero when a target crashes or hangs; the
# offending input is kept in build-fuzz/artifacts/. The dictionaries fuzz/*.dict hold the words
# of each grammar. The build runs OVU_BUILD_JOBS jobs (default: one per processor).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
transfer_seconds="${2:-30}"
reader_seconds="${3:-20}"
jobs="${OVU_BUILD_JOBS:-$(nproc)}"
build="$here/build-fuzz"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DOVU_BUILD_FUZZ=ON -DOVU_BUILD_TESTS=OFF -DOVU_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_formula fuzz_transfer fuzz_dxf fuzz_rtf fuzz_selection -j "$jobs"

# New inputs go to a working corpus in the build folder; the seeds in the tree stay as they are.
corpus="$build/corpus/formula"
artifacts="$build/artifacts/"
mkdir -p "$corpus" "$artifacts"
"$build/fuzz/fuzz_formula" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -dict="$here/fuzz/formula.dict" -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$here/fuzz/corpus/formula"

corpus="$build/corpus/transfer"
mkdir -p "$corpus"
"$build/fuzz/fuzz_transfer" -max_total_time="$transfer_seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict="$here/fuzz/transfer.dict" -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$here/fuzz/corpus/transfer"

# The readers of files a user opens or receives, from seeds of their own.
for target in dxf rtf selection; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  "$build/fuzz/fuzz_$target" -max_total_time="$reader_seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$here/fuzz/corpus/$target"
done
