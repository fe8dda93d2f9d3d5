#!/usr/bin/env bash
# Sets up the machine, builds OVU with its tests and benchmarks, starts the servers the tests
# use (on 127.0.0.1, throw-away), and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
# The formula parser on arbitrary text for a minute, the offer transfer-file reader for half a
# minute, and the DXF reader, the RTF reader and the stored exchanger solutions for 20 s each
# (libFuzzer); a crash or hang fails the run.
echo "Fuzzing the formula parser (60 s), the transfer-file reader (30 s), the DXF and RTF readers and the stored solutions (20 s each)..."
if ! bash "$here/scripts/fuzz.sh" 60 30 20 > "$here/build/fuzz.log" 2>&1; then
  tail -50 "$here/build/fuzz.log"
  echo "The fuzz targets did not build, or a fuzzer found a crash (its input kept in build-fuzz/artifacts/): see build/fuzz.log" >&2
  exit 1
fi
grep -E '^Done|stat::number_of_executed_units' "$here/build/fuzz.log" || true
# A server that cannot start fails the run: its tests would otherwise skip and the run look green.
if ! source "$here/scripts/test-servers.sh"; then
  echo "The test servers could not be started: see the messages above" >&2
  exit 1
fi
cd "$here/build"
ctest --output-on-failure -j "$(nproc)" --timeout 900
