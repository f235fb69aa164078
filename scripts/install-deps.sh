#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: only missing packages are installed; uses sudo when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-mysql qt6-svg-dev qt6-charts-dev
  qt6-httpserver-dev qt6-websockets-dev libqt6opengl6-dev libgl1-mesa-dev qt6-qpa-plugins qt6-image-formats-plugins
  qcoro-qt6-dev libxlsxwriter-dev libsimdjson-dev libbenchmark-dev zlib1g-dev
  libcurl4-openssl-dev # the REST calls' HTTP client
  fonts-roboto-unhinted
  mariadb-server mariadb-client
  python3 python3-openpyxl poppler-utils
  xvfb xauth
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-daemon dbus-bin # a register read as a screen reader reads it
  imagemagick # import -window root: what a virtual display really shows
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" = 0 ] || SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
