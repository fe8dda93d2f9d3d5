#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan and runs the core and widget tests there (the servers' tests too when the
# test servers are started). Not part of the test command: it takes a full second build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOVU_SANITIZE=ON \
  -DOVU_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$here/build-asan" -j "${OVU_BUILD_JOBS:-$(nproc)}"
source "$here/scripts/test-servers.sh"
cd "$here/build-asan"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --output-on-failure -j "$(nproc)" --timeout 1800 "$@"
