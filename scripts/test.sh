#!/usr/bin/env bash
# Runs every test: the normal build, the sanitizer build, and the fuzz targets for a bounded time.
# Usage: scripts/test.sh [--quick]   (--quick: the normal build's tests only)
# FUZZ_SECONDS sets how long each fuzz target runs (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}

configure_and_build() {  # dir, then extra cmake arguments
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DTUMBRA_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_ctest() {  # dir; GL tests need a display, so the whole suite runs under a virtual one
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 600
}

echo "== normal build"
configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_ctest build/release
[ "${1:-}" = "--quick" ] && exit 0

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
configure_and_build build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTUMBRA_SANITIZE=ON -DTUMBRA_BENCH=OFF
run_ctest build/asan

echo "== fuzz targets, ${fuzz_seconds}s each"
configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTUMBRA_FUZZ=ON -DTUMBRA_TESTS=OFF -DTUMBRA_BENCH=OFF
shopt -s nullglob
for target in build/fuzz/fuzz/*/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  seeds=fuzz/$(basename "$(dirname "$target")")/seeds
  corpus=build/fuzz/corpus-$name
  mkdir -p "$corpus"
  echo "-- $name"
  "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) 2>&1 | tail -n 3
done
echo "all test stages passed"
