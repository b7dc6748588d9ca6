#!/usr/bin/env bash
# Builds Star Isle (debug) and runs every test: unit tests, scenario scripts, window test.
#   tools/test.sh          debug build
#   tools/test.sh asan     AddressSanitizer + UndefinedBehaviorSanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
tools/install-deps.sh --test
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
