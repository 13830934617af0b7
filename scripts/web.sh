#!/usr/bin/env bash
# Builds the game for the browser into build/web/site/ and serves that folder on
# http://127.0.0.1:8000/ for a desktop browser (Ctrl-C stops it).
# Usage: scripts/web.sh [--build-only] [--port N]
# First installs whatever is missing: the desktop build's packages (scripts/install-deps.sh),
# Debian's emscripten and chromium, and the browser test's npm packages, pinned by
# tests/web/package-lock.json. Nothing else is downloaded.
# UMAMI_URL, WEBSITE_ID and HOST, when set, say where the usage statistics go (README).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=true ;;
    --port) port=$2; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/install-deps.sh emscripten chromium

# npm ci again only when the lock file changed since the last install (a copy of it marks that).
stamp=tests/web/node_modules/.tumbra-installed-lock
if ! cmp -s tests/web/package-lock.json "$stamp" 2>/dev/null; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  cp tests/web/package-lock.json "$stamp"
fi

# Emscripten's JavaScript optimiser needs acorn, which Debian keeps where node doesn't look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emcmake would name a test emulator with a flag that this node refuses: name node alone.
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUMBRA_WERROR=ON -DTUMBRA_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
  -DUMAMI_URL="${UMAMI_URL:-}" -DWEBSITE_ID="${WEBSITE_ID:-}" -DHOST="${HOST:-}" >/dev/null
cmake --build build/web -j "${TUMBRA_JOBS:-$(nproc)}"

$build_only && exit 0
echo "Tumbra on http://127.0.0.1:$port/ (any static web host serves build/web/site/ the same way)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
