#!/usr/bin/env bash
# What a phone's visit to the web build costs, beside a minimal SDL2 page built the same way:
# bytes sent (gzip, as tools/web/serve.py sends them), time to the first frame and to a title
# that takes taps, unthrottled and with chromium's CPU slowed ×4 on a 4G-like network, on a
# first and a second visit. Prints a table for the README.
#   tools/bench_web.sh [--runs N]     (median of N runs each, default 3)
# Builds build/web/ first when it is missing; the minimal page goes to build/web-bench-minimal/.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
[[ -f build/web/index.html ]] || tools/web.sh build
eval "$(tools/web.sh env)"

out=build/web-bench-minimal
mkdir -p "$out"
# The game's own link settings (tools/web/game.cmake, tools/web/compile.cmake) for one window.
# shellcheck disable=SC2046
em++ -std=c++20 -O2 -DNDEBUG -fwasm-exceptions tests/web/bench/minimal.cpp -o "$out/minimal.js" \
  $(pkg-config --static --cflags --libs sdl2) -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 \
  -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sEXIT_RUNTIME=0 \
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@tools/web/library_funcs.json" ||
  { echo "bench_web: the minimal SDL2 page did not build" >&2; exit 1; }
cp tests/web/bench/minimal.html "$out/index.html"

# shellcheck source=../tests/web/setup.sh
source tests/web/setup.sh
web_tests_setup
exec node tests/web/bench/bench_web.mjs --game build/web --minimal "$out" \
  --json build/web-bench-results.json "$@"
