#!/usr/bin/env bash
# Builds Star Isle (release, without the tests) and opens the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset play >/dev/null
cmake --build --preset play
exec build/play/starisle "$@"
