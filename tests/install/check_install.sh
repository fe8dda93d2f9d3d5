#!/usr/bin/env bash
# Installs the built program into a throw-away prefix and checks the installed tree: the
# program answers --version, the desktop entry and AppStream metadata validate (where the
# validators are installed), and the installed program starts on its demo archive with a fresh
# user folder: it copies the archive into the user's data folder and keeps running until stopped.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d /tmp/ovu-install.XXXXXX)"
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

version="$("$prefix/bin/ovu" --version)" || fail "the installed program does not answer --version"
[[ "$version" == OVU\ * ]] || fail "unexpected version text: $version"

for f in share/applications/ovu.desktop share/icons/hicolor/scalable/apps/ovu.svg \
         share/metainfo/com.tessora.ovu.metainfo.xml share/ovu/pictures share/ovu/demo-archive/offerte.db; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/ovu.desktop" || fail "the desktop entry does not validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/com.tessora.ovu.metainfo.xml" \
    || fail "the AppStream metadata does not validate"
fi

# Start the installed program as a new user would, without a display.
home="$work/home"
mkdir -p "$home"
archive="$home/data/Tessora/OVU/archivi/offerte.db"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
  OVU_NONINTERACTIVE=1 "$prefix/bin/ovu" >"$work/run.log" 2>&1 &
program=$!
for _ in $(seq 1 100); do
  [ -f "$archive" ] && break
  kill -0 "$program" 2>/dev/null || { cat "$work/run.log" >&2; fail "the installed program ended at start-up"; }
  sleep 0.2
done
[ -f "$archive" ] || { cat "$work/run.log" >&2; fail "the demo archive was not copied into the user's folder"; }
sleep 2
kill -0 "$program" 2>/dev/null || { cat "$work/run.log" >&2; fail "the installed program ended after start-up"; }
echo "1 passed, 0 failed"
