#!/usr/bin/env bash
# Installs what is missing, builds, starts the call-server simulator on 127.0.0.1:5010 and then
# the desk itself (embedded cloud store). Closing the desk's window stops the simulator too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
sim_pid=""
if [ -x "$BUILD_DIR/bin/callserver-sim" ]; then
  "$BUILD_DIR/bin/callserver-sim" --listen 127.0.0.1 --port 5010 &
  sim_pid=$!
  trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true' EXIT
fi
if [ -x "$BUILD_DIR/bin/corvanedesk" ]; then
  "$BUILD_DIR/bin/corvanedesk" "$@"
else
  echo "corvanedesk is not built yet; the core library and its tests are."
fi
