#!/usr/bin/env bash
# The game against minimal SDL programs (build/release/tests/bench/sdl_twin), side by side in
# one Xvfb session: the twin (clears and presents), the twin drawing a picture, and the fair
# twin (uploads and draws as many texture pixels as the game's heaviest frame of the tour at the
# same size). At 450 x 800, 1080 x 1920 and 1080 x 2400: the tour (every room and close-up:
# longest frame of first visits, peak memory) and launch to the first presented frame; at
# 450 x 800 the CPU of room 2 and of the title left untouched; and the headless whole game
# (tests/scenarios/island/whole_game.star) against the time it plays. Prints each figure and
# its ratios.
#   tools/bench_perf.sh [BINARY ...]   default: build/release/starisle; several binaries (an
#                                      older build, say) are measured one after another
#   IDLE_SECONDS (default 10), SETTLE (default 3), STARTS (launches and headless runs per
#   binary and size, default 7), ONLY (comma list of headless, tour, idle, launch; the idle
#   and launch ratios to the fair twin need the tour), KEEP_TRACES=DIR
# Reports only; the goals are in the README's Performance section.
set -euo pipefail
cd "$(dirname "$0")/.."
twin=build/release/tests/bench/sdl_twin
if [[ $# -eq 0 ]]; then set -- build/release/starisle; fi
for b in "$@" "$twin"; do
  if [[ ! -x "$b" ]]; then
    echo "bench_perf: $b is missing (cmake --preset release && cmake --build --preset release)" >&2
    exit 2
  fi
done
for tool in xvfb-run Xvfb python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "bench_perf: $tool is missing (tools/install-deps.sh --test installs Xvfb)" >&2
    exit 2
  fi
done
exec xvfb-run -a -s "-screen 0 1200x2500x24 -nolisten tcp" \
  python3 tools/perf/bench_perf.py --twin "$twin" "$@"
