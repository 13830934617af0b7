#!/usr/bin/env bash
# Regenerates the recorded runs that tests/sim replays. Run it only when a change to the
# rules or their draws is meant to change whole runs, and say why in the commit.
# Usage: scripts/record-runs.sh [path/to/tumbra-sim]   (default: the normal build's)
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/release/tools/sim/tumbra-sim}
out=tests/sim/recordings
mkdir -p "$out"

record() {  # name, then the options of tumbra-sim record
  local name=$1; shift
  "$sim" record "$@" > "$out/$name.jsonl"
}

record standard_endless --seed 79 --endless 1
record back_alley_loan --seed 2
record gambler_marked --set gambler --level 2 --table marked --seed 5
record heavy_crooked --set heavy --level 3 --table crooked --seed 7
record golden_highstakes --set golden --level 4 --table highstakes --seed 9
record blackjack_level6 --level 6 --table blackjack --seed 13
echo "recorded $(ls "$out" | wc -l) runs in $out"
