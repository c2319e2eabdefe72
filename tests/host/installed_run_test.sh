#!/usr/bin/env bash
# Installs the program into a scratch prefix and runs it as a clerk would, from another working
# directory, on the offscreen platform: its main window must appear, a close (SIGTERM closes the
# window like its close button) must end it with 0, and without its module it must exit with 1.
# Usage: installed_run_test.sh <build dir> <stand-in module> <scratch dir>
set -euo pipefail
build=$1 standin=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch/prefix" "$scratch/cwd" "$scratch/home"
cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log"
prefix=$scratch/prefix
[ -x "$prefix/corvanedesk" ] || { echo "no corvanedesk in the installed tree"; exit 1; }
if [ ! -f "$prefix/data/app.so" ]; then
  echo "application module not built yet: installing the stand-in module"
  cp "$standin" "$prefix/data/app.so"
fi

export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="corvane.host.info=true"
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" XDG_CONFIG_HOME="$scratch/home/config"
export CORVANE_DATA_DIR="$scratch/home/corvane"
cd "$scratch/cwd"

"$prefix/corvanedesk" > "$scratch/run.log" 2>&1 &
pid=$!
shown=""
deadline=$((SECONDS + 90)) # a loaded machine starts the real module slowly
while [ "$SECONDS" -lt "$deadline" ]; do
  if grep -q 'Main window shown: "' "$scratch/run.log"; then shown=1; break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$shown" ]; then
  kill "$pid" 2>/dev/null || true
  cat "$scratch/run.log"; echo "the main window never appeared"; exit 1
fi
grep 'Main window shown' "$scratch/run.log"
kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { cat "$scratch/run.log"; echo "closing the window gave exit code $rc, expected 0"; exit 1; }

rm "$prefix/data/app.so"
rc=0; timeout 30 "$prefix/corvanedesk" > "$scratch/missing.log" 2>&1 || rc=$?
[ "$rc" -eq 1 ] || { cat "$scratch/missing.log"; echo "without the module the exit code was $rc, expected 1"; exit 1; }
echo "installed run: window shown, exit 0 on close, exit 1 without the module"
