#!/usr/bin/env bash
# Builds the chunk-handler fuzzer with clang (ASan + UBSan + libFuzzer) in build-fuzz/ and runs it.
# Needs clang and libclang-rt-14-dev: INSTALL_CLANG=1 bash scripts/install-deps.sh
# Usage: tests/fuzz/run.sh [seconds] [extra libFuzzer options]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-180}
shift || true
# clang 14 cannot emit the function sanitizer around coroutines; the rest of UBSan stays on.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer -g"
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_FUZZ=ON -DCORVANE_BUILD_BENCH=OFF -DCORVANE_BUILD_WIN32_HOST=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build build-fuzz --target fuzz_chunk_handler
mkdir -p build-fuzz/corpus
cp -n tests/fuzz/seeds/* build-fuzz/corpus/ 2>/dev/null || true
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
  build-fuzz/bin/fuzz_chunk_handler -max_total_time="$seconds" -max_len=256 -print_final_stats=1 "$@" build-fuzz/corpus
