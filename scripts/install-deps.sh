#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, only those missing, and the
# packages named on its command line (scripts/web.sh adds the browser build's).
# Quiet when everything is already there; safe to run again and again.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config git
  libsdl2-dev libepoxy-dev libstb-dev nlohmann-json3-dev libglm-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libgles2 mesa-utils
  fonts-dejavu-core fonts-dejavu-extra fonts-lato fonts-roboto-unhinted
  libstk-dev stk libvorbis-dev sox fonttools
  librsvg2-dev
  python3-numpy python3-pil
)
# npm installs the art tool's icon collection; a Node.js that brings its own npm will do.
command -v npm >/dev/null || PACKAGES+=(npm)
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
