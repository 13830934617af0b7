#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. The layers, lowest
# first; a layer may include its own headers and those of any layer below it.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(version rules platform meta analytics gfx audio art ui dice session screens app)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

bad=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$rest")
  from=$(cut -d/ -f2 <<<"$file")
  [ -n "${rank[$from]:-}" ] && [ -n "${rank[$target]:-}" ] || continue
  if (( rank[$target] > rank[$from] )); then
    echo "$file:$line: $from includes $target, a layer above it"
    bad=1
  fi
done < <(grep -rnE '^#include "[a-z_]+/' src --include='*.cpp' --include='*.hpp' --include='*.in')

# The screens change the run only through actions: the session's set-up door is for tests and
# tools.
while IFS= read -r hit; do
  echo "$hit: the screens may not set the run up by hand"
  bad=1
done < <(grep -rn '#include "session/set_up.hpp"' src --include='*.cpp' --include='*.hpp' | grep -v '^src/session/')

if (( bad )); then
  echo "layering check FAILED (order, lowest first: ${layers[*]})"
  exit 1
fi
echo "layering check passed"
