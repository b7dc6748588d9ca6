#!/usr/bin/env bash
# CPU use of the game's idle window: opens starisle under Xvfb, lets it settle, then reads the
# process's user + system time from /proc over a measuring span. Goal: under 3 % of one core.
#   tools/bench_idle_cpu.sh [BINARY] [-- GAME OPTIONS...]
#     BINARY        default: build/release/starisle, else build/debug/starisle
#     IDLE_SECONDS  measuring span (default 10); SETTLE  seconds before measuring (default 3)
# The game's own options follow "--". Without any, the window shows the still screen of
# tests/fixtures/window (sprites, text, buttons; nothing moves), which is what "idle" means: the
# game's title animates its clouds and waves and so is drawn every frame (measure it with
# "-- --assets assets" or any other screen). Prints the figure; exits 1 when over the goal.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=""
if [[ $# -gt 0 && "$1" != "--" ]]; then binary="$1"; shift; fi
if [[ "${1:-}" == "--" ]]; then shift; fi
if [[ $# -eq 0 ]]; then set -- --assets "$PWD/tests/fixtures/window"; fi
if [[ -z "$binary" ]]; then
  for b in build/release/starisle build/debug/starisle; do
    if [[ -x "$b" ]]; then binary="$b"; break; fi
  done
fi
if [[ -z "$binary" || ! -x "$binary" ]]; then
  echo "bench_idle_cpu: no starisle binary (build one, or give its path)" >&2
  exit 2
fi
for tool in xvfb-run Xvfb; do
  if ! command -v "$tool" >/dev/null; then
    echo "bench_idle_cpu: $tool is missing (tools/install-deps.sh --test installs it)" >&2
    exit 2
  fi
done

seconds="${IDLE_SECONDS:-10}"
settle="${SETTLE:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
binary="$(realpath "$binary")"

# Inside the X session: start the game, wait until it settles, sample its CPU time twice.
cat >"$work/measure.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
binary="$1" work="$2" seconds="$3" settle="$4"; shift 4
"$binary" --data-dir "$work/data" --log "$work/game.log" "$@" &
game=$!
ticks() {  # utime + stime of the whole process (all threads), in clock ticks
  local stat; stat="$(cat "/proc/$game/stat")"
  stat="${stat##*) }"                 # fields after the command name
  read -r -a f <<<"$stat"
  echo $(( f[11] + f[12] ))           # fields 14 and 15 of the full line
}
sleep "$settle"
if ! kill -0 "$game" 2>/dev/null; then echo "the game exited early" >&2; exit 3; fi
start_ticks=$(ticks); start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(ticks); end_ns=$(date +%s%N)
kill -TERM "$game"
status=0; wait "$game" || status=$?
hz=$(getconf CLK_TCK)
awk -v t=$(( end_ticks - start_ticks )) -v hz="$hz" -v ns=$(( end_ns - start_ns )) \
    'BEGIN { printf "%.2f\n", 100 * (t / hz) / (ns / 1e9) }' >"$work/cpu"
echo "$status" >"$work/status"
EOF
chmod +x "$work/measure.sh"

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$work/measure.sh" "$binary" "$work" "$seconds" "$settle" "$@"

cpu="$(cat "$work/cpu")"
grep -E "window:|audio:|screen loaded" "$work/game.log" | sed 's/^/  /' || true
echo "idle window CPU: ${cpu} % of one core over ${seconds} s (goal: under 3 %)"
if [[ "$(cat "$work/status")" != 0 ]]; then
  echo "bench_idle_cpu: the game did not quit cleanly (status $(cat "$work/status"))" >&2
  exit 1
fi
awk -v c="$cpu" 'BEGIN { exit !(c < 3) }'
