#!/usr/bin/env bash
# Draws the game's pictures into assets/ from the recipes in tools/art and the Game Icons
# collection (installed into tools/art/node_modules with npm ci, as its lock file pins it).
# Run it after changing a recipe and commit the files it writes (the pictures_match_recipes test
# fails until then).
#   scripts/make-art.sh              # rewrite the pictures under assets/
#   scripts/make-art.sh SHEETS       # and lay every picture out at 1x and 3x into SHEETS/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
stamp=tools/art/node_modules/.tumbra-installed-lock
if ! cmp -s tools/art/package-lock.json "$stamp" 2>/dev/null; then
  (cd tools/art && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  cp tools/art/package-lock.json "$stamp"
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target tumbra-art
build/release/tools/art/tumbra-art write assets
if [ $# -ge 1 ]; then
  build/release/tools/art/tumbra-art sheet "$1"
  echo "contact sheets in $1"
fi
