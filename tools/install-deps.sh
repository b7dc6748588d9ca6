#!/usr/bin/env bash
# Installs the Debian 12 packages Star Isle needs that are not installed yet.
#   tools/install-deps.sh          what building and playing needs
#   tools/install-deps.sh --package  also what building the Debian package needs (dpkg-dev, file)
#   tools/install-deps.sh --test   also what the tests need (GoogleTest, Benchmark, Xvfb, xdotool,
#                                  Python 3 for the art check, the package tools and checkers,
#                                  the package's own dependencies, openbox)
# Runs apt-get as root, or through sudo when not root. Installs nothing that is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev libtinyxml2-dev libfontconfig-dev
  libzstd-dev
  fonts-ipaexfont-gothic fonts-noto-cjk xdg-utils
)
package_tools=(dpkg-dev file)
case "${1:-}" in
  --package) packages+=("${package_tools[@]}") ;;
  --test)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool python3 openbox)
    # The package test builds, checks, installs and runs the Debian package (xdg-utils is one of
    # its dependencies that building the game does not bring).
    packages+=("${package_tools[@]}" lintian man-db desktop-file-utils appstream xdg-utils)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if (( ${#missing[@]} == 0 )); then
  echo "install-deps: every needed Debian package is installed"
  exit 0
fi

echo "install-deps: installing these Debian packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "install-deps: need root (or sudo) to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
