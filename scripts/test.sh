#!/usr/bin/env bash
# Runs every test: the normal build, the sanitizer build, and the fuzz targets for a bounded time.
# Usage: scripts/test.sh [--quick]   (--quick: the normal build's tests only)
# FUZZ_SECONDS sets how long each fuzz target runs (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}

configure() {  # dir, then extra cmake arguments
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DTUMBRA_WERROR=ON "$@" >/dev/null
}

configure_and_build() {  # dir, then extra cmake arguments
  configure "$@"
  cmake --build "$1" -j "$jobs"
}

run_ctest() {  # dir; GL tests need a display, so the whole suite runs under a virtual one, large
  # enough that a tablet-sized or desktop-sized window opens at its full size
  xvfb-run -a -s "-screen 0 2048x1536x24" ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 600
}

echo "== normal build"
configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_ctest build/release
[ "${1:-}" = "--quick" ] && exit 0

echo "== layering and format checks"
bash scripts/check_layers.sh
bash scripts/check_format.sh

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
configure_and_build build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTUMBRA_SANITIZE=ON -DTUMBRA_BENCH=OFF
run_ctest build/asan

echo "== fuzz targets, ${fuzz_seconds}s each"
configure build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTUMBRA_FUZZ=ON -DTUMBRA_TESTS=OFF -DTUMBRA_BENCH=OFF
# Only the fuzz targets and what they link: the game and the tools are built above already.
mapfile -t fuzz_targets < <(ninja -C build/fuzz -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): phony$/\1/p')
cmake --build build/fuzz -j "$jobs" --target "${fuzz_targets[@]}"
# The targets run side by side, as many at a time as there are cores.
fuzz_one() {  # the target's path; its log is kept beside the build's corpus
  local target=$1 name seeds corpus log
  name=$(basename "$target")
  seeds=fuzz/$(basename "$(dirname "$target")")/seeds
  corpus=build/fuzz/corpus-$name
  log=build/fuzz/$name.log
  mkdir -p "$corpus"
  # New inputs go to the first folder, the build's own corpus; the checked-in seeds are only read.
  if ! "$target" -max_total_time="$fuzz_seconds" "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz target $name FAILED"
    return 1
  fi
  echo "-- $name: $(grep -E '^Done' "$log" | tail -n 1)"
}
export -f fuzz_one
export fuzz_seconds
find build/fuzz/fuzz -type f -name 'fuzz_*' -perm -u+x | sort |
  xargs -r -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {}
echo "all test stages passed"
