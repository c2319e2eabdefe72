#!/usr/bin/env bash
# Installs the program into a scratch prefix and runs it as a clerk would, from another working
# directory, on the offscreen platform: its main window must appear, a close (SIGTERM closes the
# window like its close button) must end it with 0, and every failed start must end it with 1.
# Also checks the run paths of every built binary, and that a library planted in the working
# directory is never loaded.
# Usage: installed_run_test.sh <build dir> <stand-in module> <scratch dir>
set -euo pipefail
build=$1 standin=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch/prefix" "$scratch/cwd" "$scratch/home"
cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log"
prefix=$scratch/prefix
[ -x "$prefix/corvanedesk" ] || { echo "no corvanedesk in the installed tree"; exit 1; }
real_module=1
if [ ! -f "$prefix/data/app.so" ]; then
  echo "application module not built yet: installing the stand-in module"
  cp "$standin" "$prefix/data/app.so"
  real_module=""
fi
# A second tree with the stand-in module, which reports what the host handed it.
cp -a "$prefix" "$scratch/standin-prefix"
cp "$standin" "$scratch/standin-prefix/data/app.so"

fail() { echo "$*"; exit 1; }

# 1. Run paths: only absolute folders or folders relative to the binary ($ORIGIN). An empty entry
#    (a leading, trailing or doubled ':') is read by the loader as the working directory.
checked=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
  checked=$((checked + 1))
  paths=$(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
  [ -n "$paths" ] || continue
  case ":$paths:" in *::*) fail "$file: run path \"$paths\" has an empty entry (the working directory)" ;; esac
  IFS=: read -ra entries <<< "$paths"
  for entry in "${entries[@]}"; do
    case "$entry" in /* | '$ORIGIN' | '$ORIGIN/'*) ;; *) fail "$file: run path entry \"$entry\" is relative to the working directory" ;; esac
  done
done < <(find "$build/bin" "$build/test-data" "$prefix" -type f -print0)
[ "$checked" -gt 0 ] || fail "no binaries found to check"
echo "run paths of $checked binaries: no entry resolves against the working directory"

export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="corvane.host.info=true"
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" XDG_CONFIG_HOME="$scratch/home/config"
export CORVANE_DATA_DIR="$scratch/home/corvane"

# Waits until the desk `pid` has logged its shown main window into `log`; fails when it does not.
await_window() {
  local pid=$1 log=$2 deadline=$((SECONDS + 90)) # a loaded machine starts the real module slowly
  while [ "$SECONDS" -lt "$deadline" ]; do
    grep -q 'Main window shown: "' "$log" && return 0
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  kill "$pid" 2> /dev/null || true
  cat "$log"; fail "the main window never appeared ($log)"
}

# Closes the desk `pid` as the session would and expects exit code 0.
close_desk() {
  local pid=$1 log=$2 rc=0
  kill -TERM "$pid"
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { cat "$log"; fail "closing the window gave exit code $rc, expected 0 ($log)"; }
}

# Runs a desk that must not start, expecting exit code 1 without a window.
expect_failed_start() {
  local what=$1 log=$2 rc=0
  shift 2
  timeout 90 "$@" > "$log" 2>&1 || rc=$?
  [ "$rc" -eq 1 ] || { cat "$log"; fail "$what: exit code $rc, expected 1"; }
  ! grep -q 'Main window shown' "$log" || { cat "$log"; fail "$what: a window was shown"; }
}

# 2. Both the build tree's desk and the installed one, started from a working directory that holds
#    a library the desk needs (a real SQLite, so the desk runs either way): the main window
#    appears, the system's library is taken and never this one, and a close ends the desk with
#    0. The installed desk writes to a standard output whose reader has gone
#    (`corvanedesk | head -n 1`): its writes fail quietly and it runs on.
sqlite=$(ldconfig -p | sed -n 's/^\s*libsqlite3\.so\.0 (libc6,x86-64) => //p' | head -n 1)
[ -n "$sqlite" ] || fail "no system libsqlite3.so.0 to plant"
mkdir -p "$scratch/planted"
cp "$sqlite" "$scratch/planted/libsqlite3.so.0"
cd "$scratch/planted"
CORVANE_DATA_DIR="$scratch/home/build-tree" "$build/bin/corvanedesk" > "$scratch/build-tree.log" 2>&1 &
build_pid=$!
# A named pipe whose only reader has closed: opening it read-write does not wait for a partner,
# and closing that end leaves the desk's standard output without a reader.
mkfifo "$scratch/gone-reader"
exec {reader}<> "$scratch/gone-reader"
exec {to_gone_reader}> "$scratch/gone-reader"
exec {reader}<&-
"$prefix/corvanedesk" >&"$to_gone_reader" 2> "$scratch/installed.log" &
installed_pid=$!
exec {to_gone_reader}>&-
for run in "$build_pid $scratch/build-tree.log" "$installed_pid $scratch/installed.log"; do
  read -r pid log <<< "$run"
  await_window "$pid" "$log"
  grep 'Main window shown' "$log"
  if grep -q "$scratch/planted/" "/proc/$pid/maps"; then
    kill "$build_pid" "$installed_pid" 2> /dev/null || true
    fail "$(grep -o "$scratch/planted/[^ ]*" "/proc/$pid/maps" | head -n 1) was loaded from the working directory ($log)"
  fi
  grep -q 'libsqlite3\.so\.0' "/proc/$pid/maps" || { kill "$pid"; fail "no SQLite mapped, the check proves nothing ($log)"; }
done
close_desk "$build_pid" "$scratch/build-tree.log"
close_desk "$installed_pid" "$scratch/installed.log"
echo "window shown, exit 0 on close; planted library not loaded; closed standard output written to quietly"
cd "$scratch/cwd"

# 3. Failed starts end with 1 and show nothing: no display; the module's start-up failing in its
#    guarded zone (a broken cloud settings file, a data folder that cannot be written); and the
#    module reporting that it could not start after its entry returned.
expect_failed_start "no display" "$scratch/no-display.log" \
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/corvanedesk"
if [ -n "$real_module" ]; then
  mkdir -p "$scratch/bad-settings"
  printf '[1,2' > "$scratch/bad-settings/cloud_settings.json"
  expect_failed_start "broken cloud settings" "$scratch/bad-settings.log" \
    env CORVANE_DATA_DIR="$scratch/bad-settings" "$prefix/corvanedesk"
  grep -q '^Unhandled exception: .*cloud_settings.json' "$scratch/bad-settings.log" \
    || { cat "$scratch/bad-settings.log"; fail "broken cloud settings: the guarded zone did not report the error"; }
  grep -q '^Stack trace: ' "$scratch/bad-settings.log" \
    || { cat "$scratch/bad-settings.log"; fail "broken cloud settings: no stack trace"; }
  ! grep -q 'terminate called' "$scratch/bad-settings.log" || fail "broken cloud settings: the desk aborted"
  touch "$scratch/not-a-folder"
  expect_failed_start "data folder that cannot be written" "$scratch/bad-data.log" \
    env CORVANE_DATA_DIR="$scratch/not-a-folder/corvane" "$prefix/corvanedesk"
  grep -q '^Unhandled exception: ' "$scratch/bad-data.log" \
    || { cat "$scratch/bad-data.log"; fail "data folder that cannot be written: the guarded zone did not report the error"; }
fi
expect_failed_start "module start failing after its entry" "$scratch/late-failure.log" \
  env CORVANE_TEST_MODULE_DRAW=never CORVANE_TEST_MODULE_FAIL_LATER=1 "$scratch/standin-prefix/corvanedesk"
echo "failed starts: exit 1, nothing shown"

# 4. Every argument after the program name reaches the module as given: Qt takes none of them
#    (-reverse does not act), and one that is not UTF-8 arrives as the empty text.
expect_failed_start "arguments" "$scratch/arguments.log" \
  env CORVANE_TEST_MODULE_DRAW=never CORVANE_TEST_MODULE_FAIL_LATER=1 \
  "$scratch/standin-prefix/corvanedesk" -reverse -style fusion $'\xff' "Zoë"
for line in "started with 5 arguments" "argument 0 hex=2d72657665727365" "argument 1 hex=2d7374796c65" \
            "argument 2 hex=667573696f6e" "argument 3 hex=" "argument 4 hex=5a6fc3ab" "layout left-to-right"; do
  grep -qx "test module $line" "$scratch/arguments.log" || { cat "$scratch/arguments.log"; fail "arguments: no \"test module $line\""; }
done

# 5. Without its module, or without its whole data folder, the desk cannot start: exit 1.
rm "$prefix/data/app.so"
expect_failed_start "no module" "$scratch/missing.log" "$prefix/corvanedesk"
mv "$prefix/data" "$prefix/data-aside"
expect_failed_start "no data folder" "$scratch/no-data.log" "$prefix/corvanedesk"
mv "$prefix/data-aside" "$prefix/data"
echo "installed run: window shown, exit 0 on close, exit 1 on every failed start, arguments as given"
