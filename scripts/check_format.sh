#!/usr/bin/env bash
# Fails when a source file differs from the root .clang-format (tables of cases keep their shape
# with AlignArrayOfStructures or `// clang-format off`).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'tools/*.cpp' 'tools/*.hpp' \
                                     'bench/*.cpp' 'bench/*.hpp' 'fuzz/*.cpp' 'fuzz/*.hpp')
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/tumbra_format.$$; then
  grep -E '^[^ ].*(warning|error):' /tmp/tumbra_format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  rm -f /tmp/tumbra_format.$$
  echo "format check FAILED: clang-format -i the files above"
  exit 1
fi
rm -f /tmp/tumbra_format.$$
echo "format check passed (${#files[@]} files)"
