#!/usr/bin/env bash
# Configures and builds the project in ./build (Ninja, RelWithDebInfo).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A compiler cache, where the machine has one, makes rebuilds of other work trees cheap.
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
# Files added since the last build are not always seen by moc's scan of an existing tree:
# dropping the scan stamps makes it look again (it only re-runs moc where a header changed).
find "$here/build" -path '*_autogen/timestamp' -delete 2>/dev/null || true
# One compile job per core, but no more than about 1.5 GB of free memory each, so that several
# builds on one machine do not run it out of memory.
jobs="${OVU_BUILD_JOBS:-$(awk -v cores="$(nproc)" '/MemAvailable/ { j = int($2 / 1500000); if (j > cores) j = cores; if (j < 2) j = 2; print j }' /proc/meminfo)}"
cmake --build "$here/build" -j "$jobs"
