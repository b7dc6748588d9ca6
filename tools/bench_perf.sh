#!/usr/bin/env bash
# The game against a minimal SDL program (build/release/tests/bench/sdl_twin), side by side in
# one Xvfb session: the longest frame of first visits at 1080 x 1920, the CPU of room 2 and of
# the title left untouched at 450 x 800, peak memory after every room and close-up at
# 1080 x 1920, and launch to the first presented frame. Prints each figure and its ratio.
#   tools/bench_perf.sh [BINARY ...]   default: build/release/starisle; several binaries (an
#                                      older build, say) are measured one after another
#   IDLE_SECONDS (default 10), SETTLE (default 3), STARTS (launches per binary, default 7)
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
exec xvfb-run -a -s "-screen 0 1200x2000x24 -nolisten tcp" \
  python3 tools/perf/bench_perf.py --twin "$twin" "$@"
