#!/usr/bin/env bash
# Runs every test: the normal build, the sanitizer build, the fuzz targets for a bounded time,
# and the web build (its rules and meta suites under node, the page in headless Chromium).
# Usage: scripts/test.sh [--quick | --web]   (--quick: the normal build's tests only;
#                                             --web: the web build's stage only)
# FUZZ_SECONDS sets how long each fuzz target runs (default 60); WEB_STATS_PORT the loopback port
# of the browser test's statistics server (default 47826).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
stats_port=${WEB_STATS_PORT:-47826}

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

web_stage() {
  echo "== web build: the rules and meta suites in WebAssembly, the page in headless Chromium"
  # The page sends its statistics to the browser test's own server.
  local site_id=00000000-0000-4000-8000-000000000026
  UMAMI_URL=http://127.0.0.1:$stats_port WEBSITE_ID=$site_id HOST=tumbra.test bash scripts/web.sh --build-only
  # The file storage's suite stays with the desktop: the browser keeps the files in its own storage.
  for suite in rules/rules_tests meta/tumbra_meta_tests; do
    node "build/web/tests/$suite.js" --gtest_brief=1
  done
  node tests/web/browser_test.mjs --site build/web/site --stats-port "$stats_port" --website-id "$site_id" \
    --shots build/web/screenshots
}

if [ "${1:-}" = "--web" ]; then
  web_stage
  exit 0
fi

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
web_stage
echo "all test stages passed"
