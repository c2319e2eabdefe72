#!/usr/bin/env bash
# Cross-compiles the Windows host with mingw-w64 (a build of its own), stages it beside the
# stand-in engine and plug-ins, and runs the host test driver under wine64 inside Xvfb.
# Usage: run_wine_tests.sh <source dir> <work dir> [driver case]
#
# Wine is fragile when several servers or displays are in play, so: one Xvfb and one
# persistent wineserver, started here and stopped by process id; one DISPLAY for every wine
# call; a prefix of its own under the work dir; no window-manager decoration (Managed=N).
set -euo pipefail
src=$(cd "$1" && pwd) work=$2 only=${3:-}
mkdir -p "$work" && work=$(cd "$work" && pwd)

for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres Xvfb wineserver; do
  command -v "$tool" > /dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)"; exit 1; }
done
wine64=$(command -v wine64 || true)
[ -n "$wine64" ] || wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || { echo "missing wine64 (scripts/install-deps.sh installs it)"; exit 1; }

# 1. The cross build.
if [ ! -f "$work/build/CMakeCache.txt" ]; then
  cmake -S "$src/host/win32" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$src/host/win32/mingw-w64-x86_64.cmake" \
    -DCORVANE_WIN32_STANDINS="$src/tests/host/win32" > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
fi
cmake --build "$work/build" > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }

# 2. The program folder: executable, engine and plug-ins, data folder with the module.
stage=$work/stage
rm -rf "$stage" && mkdir -p "$stage/data/assets"
cp "$work/build/bin/"*.exe "$work/build/bin/"*.dll "$stage/"
mkdir -p "$stage/planted"
cp "$work/build/bin/planted-dwm/dwmapi.dll" "$stage/planted/"
echo "stand-in application module" > "$stage/data/app.so"

# 3. Display and wine server.
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all LANG=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;dwmapi=n,b"
pids=()
cleanup() {
  # The server ends this prefix's wine processes (explorer, services) with itself; without
  # that they outlive it and hold our output open.
  [ -n "${server_pid:-}" ] && wineserver -k 2> /dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

mkdir -p "$WINEPREFIX"
wineserver -f -p > "$work/wineserver.log" 2>&1 &
server_pid=$!
pids=("$server_pid" "${pids[@]}") # stopped first
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "creating the wine prefix"
  "$wine64" wineboot -i > "$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
  "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null
fi
# The recording dwmapi.dll stands in for the system's own, in System32.
cp "$work/build/bin/standin-dwm/dwmapi.dll" "$WINEPREFIX/drive_c/windows/system32/dwmapi.dll"

# 4. The checks.
"$wine64" "$stage/host_test_driver.exe" $only
