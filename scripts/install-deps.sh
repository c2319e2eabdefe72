#!/usr/bin/env bash
# Installs the Debian 12 packages the desk needs to build, run and test.
# Only missing packages are fetched; safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6svg6 qt6-qpa-plugins libgl-dev
  qcoro-qt6-dev libsqlite3-dev sqlite3 libphonenumber-dev libprotobuf-dev libicu-dev libboost-dev
  libqrencode-dev libbenchmark-dev fonts-roboto fonts-wqy-microhei fonts-tlwg-garuda-ttf iso-flags-svg
  xvfb xauth x11-utils imagemagick poppler-utils zbar-tools
  g++-mingw-w64-x86-64-posix wine64 wine
)
if [ "${INSTALL_CLANG:-0}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
