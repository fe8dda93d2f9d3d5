#!/usr/bin/env bash
# Sets up the machine, builds OVU and starts it on its demo archive (created in the user data
# folder on first start). Without a display it runs under Xvfb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$here/build/ovu" "$@"
fi
exec "$here/build/ovu" "$@"
