#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"
if [ -x build/release/src/app/tumbra ]; then
  exec build/release/src/app/tumbra "$@"
fi
echo "The game's screens are not built yet; the headless simulator stands in for it."
exec build/release/tools/sim/tumbra-sim play --runs 10 "$@"
