#!/usr/bin/env bash
# Renders the game's sound effects and music into assets/audio/ from the recipes in tools/sounds.
# Run it after changing a recipe and commit the files it writes (the sounds_match_recipes test
# fails until then).
#   scripts/make-sounds.sh              # rewrite assets/audio/
#   scripts/make-sounds.sh PICTURES     # and draw a spectrogram of each sound into PICTURES/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target tumbra-sounds
build/release/tools/sounds/tumbra-sounds write assets/audio
if [ $# -ge 1 ]; then
  mkdir -p "$1"
  for f in assets/audio/*.wav assets/audio/*.ogg; do
    name=$(basename "$f")
    sox "$f" -n spectrogram -x 800 -y 257 -z 90 -t "$name" -o "$1/${name%.*}.png"
  done
  echo "spectrograms in $1"
fi
