#!/usr/bin/env bash
# Regenerates the seed catalogue that the tests compare against (tests/sim/seed_catalogue.txt).
# Run it only when a change to the draws is meant, and say why in the commit.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target tumbra-sim
build/release/tools/sim/tumbra-sim catalogue > tests/sim/seed_catalogue.txt
git --no-pager diff --stat -- tests/sim/seed_catalogue.txt
