#!/usr/bin/env bash
# Renders every screen of the desk to PNG files under Xvfb at 1080x750, in English and in one
# other language (German by default), for review: build/screenshots/<language>/NN-<screen>.png
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OTHER_LANGUAGE=${1:-de_DE}
bash scripts/build.sh >/dev/null
out="$BUILD_DIR/screenshots"
rm -rf "$out"
for language in en_US "$OTHER_LANGUAGE"; do
  xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD_DIR/bin/screenshot_tour" "$out/$language" "$language"
done
echo "screenshots written to $out"
