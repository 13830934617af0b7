#!/usr/bin/env bash
# Renders the game's sound effects and music into assets/audio/ from the recipes in tools/sounds.
# Run it after changing a recipe and commit the files it writes (the sounds_match_recipes test
# fails until then).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target tumbra-sounds
build/release/tools/sounds/tumbra-sounds write assets/audio
