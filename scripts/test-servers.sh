#!/usr/bin/env bash
# Sourced by the test command: starts the servers the tests use on 127.0.0.1, each with a
# throw-away data folder, exports where they are, and stops them when the shell exits.
#   PostgreSQL -> OVU_TEST_PG_LINK (a data-link file naming the test database)
#   Azurite    -> OVU_TEST_AZURITE_BLOB, OVU_TEST_AZURITE_TABLE (endpoints of its development
#                 account, path style: http://127.0.0.1:<port>/devstoreaccount1)
# Returns non-zero when a server cannot be started: the test command then fails instead of
# letting the server's tests skip. (A test program run by hand without the servers skips them.)
# OVU_PG_BIN names the folder of the PostgreSQL programs; default: the newest installed.
# OVU_AZURITE_DIR names the folder Azurite was installed into (default /opt/ovu-azurite).

ovu_pg_dir=""
ovu_pg_run=()
ovu_az_dir=""
ovu_az_pid=""

ovu_stop_servers() {
  if [ -n "$ovu_az_pid" ]; then
    kill "$ovu_az_pid" >/dev/null 2>&1 || true
    wait "$ovu_az_pid" 2>/dev/null || true
  fi
  if [ -n "$ovu_az_dir" ]; then rm -rf "$ovu_az_dir"; fi
  if [ -n "$ovu_pg_dir" ] && [ -d "$ovu_pg_dir/data" ]; then
    "${ovu_pg_run[@]}" "$ovu_pg_bin/pg_ctl" -D "$ovu_pg_dir/data" -m immediate stop >/dev/null 2>&1 || true
  fi
  if [ -n "$ovu_pg_dir" ]; then rm -rf "$ovu_pg_dir"; fi
}

ovu_free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

ovu_start_postgres() {
  ovu_pg_bin="${OVU_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)}"
  if [ -z "$ovu_pg_bin" ] || [ ! -x "$ovu_pg_bin/initdb" ]; then
    echo "PostgreSQL is not installed (scripts/setup.sh installs it): its tests cannot run" >&2
    return 1
  fi
  ovu_pg_dir="$(mktemp -d /tmp/ovu-pg.XXXXXX)"
  if [ "$(id -u)" -eq 0 ]; then
    # The server refuses to run as root: it runs as the postgres user of the package.
    chown postgres "$ovu_pg_dir"
    ovu_pg_run=(runuser -u postgres --)
  fi
  local port
  port="$(ovu_free_port)"
  "${ovu_pg_run[@]}" "$ovu_pg_bin/initdb" -D "$ovu_pg_dir/data" -A trust -U ovu >"$ovu_pg_dir/initdb.log" 2>&1 || {
    echo "PostgreSQL could not be initialised:" >&2; cat "$ovu_pg_dir/initdb.log" >&2; return 1; }
  "${ovu_pg_run[@]}" "$ovu_pg_bin/pg_ctl" -D "$ovu_pg_dir/data" -w -l "$ovu_pg_dir/server.log" \
    -o "-p $port -k $ovu_pg_dir -h 127.0.0.1 -c fsync=off" start >/dev/null || {
    echo "PostgreSQL could not be started:" >&2; cat "$ovu_pg_dir/server.log" >&2; return 1; }
  "${ovu_pg_run[@]}" "$ovu_pg_bin/createdb" -h 127.0.0.1 -p "$port" -U ovu ovutest || {
    echo "The PostgreSQL test database could not be created" >&2; return 1; }
  printf 'host=127.0.0.1\nport=%s\ndatabase=ovutest\nuser=ovu\n' "$port" > "$ovu_pg_dir/ovutest.udl"
  chmod 644 "$ovu_pg_dir/ovutest.udl"
  export OVU_TEST_PG_LINK="$ovu_pg_dir/ovutest.udl"
}

# Waits up to 30 s until something listens on 127.0.0.1:$1.
ovu_wait_port() {
  python3 - "$1" <<'PY'
import socket, sys, time
for _ in range(300):
    try:
        socket.create_connection(("127.0.0.1", int(sys.argv[1])), 0.2).close()
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
sys.exit(1)
PY
}

ovu_start_azurite() {
  local bin="${OVU_AZURITE_DIR:-/opt/ovu-azurite}/node_modules/.bin/azurite"
  if [ ! -x "$bin" ]; then
    echo "Azurite is not installed in ${OVU_AZURITE_DIR:-/opt/ovu-azurite} (scripts/setup.sh installs it): its tests cannot run" >&2
    return 1
  fi
  ovu_az_dir="$(mktemp -d /tmp/ovu-azurite.XXXXXX)"
  local blob table queue
  blob="$(ovu_free_port)"; table="$(ovu_free_port)"; queue="$(ovu_free_port)"
  "$bin" --silent --disableTelemetry --location "$ovu_az_dir" \
    --blobHost 127.0.0.1 --blobPort "$blob" --tableHost 127.0.0.1 --tablePort "$table" \
    --queueHost 127.0.0.1 --queuePort "$queue" >"$ovu_az_dir/azurite.log" 2>&1 &
  ovu_az_pid=$!
  if ! ovu_wait_port "$blob" || ! ovu_wait_port "$table"; then
    echo "Azurite could not be started:" >&2; cat "$ovu_az_dir/azurite.log" >&2; return 1
  fi
  export OVU_TEST_AZURITE_BLOB="http://127.0.0.1:$blob/devstoreaccount1"
  export OVU_TEST_AZURITE_TABLE="http://127.0.0.1:$table/devstoreaccount1"
}

trap ovu_stop_servers EXIT
ovu_start_postgres && ovu_start_azurite
