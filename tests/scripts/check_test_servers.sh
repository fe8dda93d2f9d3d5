#!/usr/bin/env bash
# The servers script used by the test command: when PostgreSQL or Azurite cannot be started,
# sourcing it fails and exports no server, so that the test command fails instead of skipping
# the tests.
#   check_test_servers.sh <source folder>
set -u
script="$1/scripts/test-servers.sh"
work="$(mktemp -d /tmp/ovu-servers-check.XXXXXX)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0

# Sources the script in a fresh shell with OVU_PG_BIN set to $1; prints the link it exported.
start_with() {
  env -u OVU_TEST_PG_LINK OVU_PG_BIN="$1" bash -c 'source "$0" && echo "link=${OVU_TEST_PG_LINK:-}"' "$script"
}

expect_failure() {
  local what="$1" bin="$2" out
  if out="$(start_with "$bin" 2>/dev/null)"; then
    echo "FAIL: $what: the script reported success ($out)"
    failures=$((failures + 1))
  elif [ -n "$out" ]; then
    echo "FAIL: $what: a server link was exported ($out)"
    failures=$((failures + 1))
  else
    echo "ok: $what fails the start"
  fi
}

mkdir -p "$work/none"
expect_failure "no PostgreSQL programs" "$work/none"

mkdir -p "$work/broken"
printf '#!/bin/sh\necho "initdb: cannot create the data folder" >&2\nexit 1\n' > "$work/broken/initdb"
chmod 755 "$work/broken" "$work/broken/initdb"
expect_failure "a server that cannot be initialised" "$work/broken"

# PostgreSQL starts, Azurite is not installed: the start fails too, and the PostgreSQL server
# it started is stopped again by the script's exit trap.
if pg_bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)" && [ -x "$pg_bin/initdb" ]; then
  if out="$(env -u OVU_TEST_AZURITE_BLOB OVU_PG_BIN="$pg_bin" OVU_AZURITE_DIR="$work/none" \
            bash -c 'source "$0" && echo "blob=${OVU_TEST_AZURITE_BLOB:-}"' "$script" 2>/dev/null)"; then
    echo "FAIL: no Azurite: the script reported success ($out)"
    failures=$((failures + 1))
  else
    echo "ok: no Azurite fails the start"
  fi
fi

[ "$failures" -eq 0 ]
