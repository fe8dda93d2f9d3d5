#!/usr/bin/env bash
# Sets up the machine, builds OVU with its tests and benchmarks, starts the servers the tests
# use (on 127.0.0.1, throw-away), and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
source "$here/scripts/test-servers.sh"
cd "$here/build"
ctest --output-on-failure -j "$(nproc)" --timeout 900
