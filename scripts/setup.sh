#!/usr/bin/env bash
# Installs every Debian package and npm tool that the build, the program and the tests need.
# Idempotent: installs only what is missing, and refreshes the package lists once when something is.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  libminizip-dev libxlsxwriter-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-ocaf-dev libocct-data-exchange-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3 libsqlite3-dev postgresql xvfb xauth xdg-utils fonts-liberation2
  clang-14 libclang-rt-14-dev
  python3-ezdxf poppler-utils unrtf python3-openpyxl
  desktop-file-utils appstream
)
# Node.js and npm only when the machine has no npm of its own (a preinstalled Node conflicts with Debian's).
if ! command -v npm >/dev/null 2>&1; then PACKAGES+=(nodejs npm); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Azurite, the local cloud-storage server of the remote-project tests, at a pinned version in a
# fixed folder (later versions need a newer Node.js than Debian's).
OVU_AZURITE_DIR="${OVU_AZURITE_DIR:-/opt/ovu-azurite}"
OVU_AZURITE_VERSION=3.35.0
if [ ! -x "$OVU_AZURITE_DIR/node_modules/.bin/azurite" ] ||
   ! grep -q "\"version\": \"$OVU_AZURITE_VERSION\"" "$OVU_AZURITE_DIR/node_modules/azurite/package.json" 2>/dev/null; then
  echo "Installing azurite@$OVU_AZURITE_VERSION into $OVU_AZURITE_DIR"
  $SUDO npm install --prefix "$OVU_AZURITE_DIR" --no-audit --no-fund "azurite@$OVU_AZURITE_VERSION"
fi
