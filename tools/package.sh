#!/usr/bin/env bash
# Builds the Debian package build/package/starisle_<version>_<arch>.deb: a release build laid out
# for /usr that finds its data only where it is installed. Install it with
#   sudo apt install ./build/package/starisle_*.deb
# The last line printed is the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --package
cmake --preset package >/dev/null
cmake --build --preset package
rm -f build/package/starisle_*.deb
(cd build/package && cpack -G DEB >/dev/null)
debs=(build/package/starisle_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  echo "package: cpack made no single starisle_*.deb in build/package" >&2
  exit 1
fi
echo "${debs[0]}"
