# shellcheck shell=bash
# `tools/web.sh check`: links tests/web/deps_check.cpp against the cached web libraries and
# runs it in Debian's chromium, headless, reading its console lines from chromium's log.
# Sourced by tools/web.sh (uses its say/die and the environment web_deps sets).

web_chromium_flags=(--headless=new --use-gl=swiftshader --enable-unsafe-swiftshader
  --no-first-run --no-default-browser-check --enable-logging=stderr --v=0
  --window-size=390,844)
web_check_font=/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf
web_check_sound=/usr/share/emscripten/tests/sounds/pluck.ogg

# SDL2's audio calls two of emscripten's JavaScript helpers that only its own port pulls in;
# without them opening audio throws "autoResumeAudioContext is not defined".
web_check_link() {
  local repo=$1 out=$2 libs
  libs=$(pkg-config --static --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer sqlite3 \
    tinyxml2 libzstd) || die "pkg-config cannot resolve the web libraries in $WEB_DEPS_PREFIX"
  # shellcheck disable=SC2086
  em++ -std=c++20 -O2 -Wall -Wextra "$repo/tests/web/deps_check.cpp" -o "$out/deps_check.js" \
    -I"$WEB_DEPS_PREFIX/include" $libs -sALLOW_MEMORY_GROWTH=1 \
    '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=["$autoResumeAudioContext","$dynCall"]' \
    --preload-file "$web_check_font@/font.ttf" --preload-file "$web_check_sound@/sound.ogg" ||
    die "tests/web/deps_check.cpp did not build against $WEB_DEPS_PREFIX"
  cp "$repo/tests/web/deps_check.html" "$out/index.html"
}

web_check() {
  local repo out
  repo=$(cd "$web_tools/.." && pwd)
  out="$repo/build/web-check"
  [[ -f $web_check_font ]] || die "no $web_check_font (apt-get install fonts-ipaexfont-gothic)"
  [[ -f $web_check_sound ]] || die "no $web_check_sound (it comes with Debian's emscripten)"
  command -v chromium >/dev/null || die "no chromium (apt-get install chromium)"
  mkdir -p "$out"
  say "linking tests/web/deps_check.cpp against $WEB_DEPS_PREFIX"
  web_check_link "$repo" "$out"

  local run port="" i
  run=$(mktemp -d)
  web_check_server_pid=""
  web_check_browser_pid=""
  trap 'kill $web_check_server_pid $web_check_browser_pid 2>/dev/null; rm -rf "'"$run"'"' EXIT
  python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$out" >"$run/server.log" 2>&1 &
  web_check_server_pid=$!
  for ((i = 0; i < 50 && ${#port} == 0; i++)); do
    sleep 0.1
    port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$run/server.log")
  done
  [[ -n $port ]] || die "the local web server did not start: $(cat "$run/server.log")"

  local root_flags=()
  [[ $(id -u) -eq 0 ]] && root_flags=(--no-sandbox)
  chromium "${web_chromium_flags[@]}" "${root_flags[@]}" --user-data-dir="$run/profile" \
    "http://127.0.0.1:$port/index.html" >"$run/chromium.log" 2>&1 &
  web_check_browser_pid=$!
  local verdict=""
  for ((i = 0; i < 600 && ${#verdict} == 0; i++)); do
    sleep 0.1
    # The program's verdict, or an uncaught JavaScript error that stops it before one.
    verdict=$(grep -o -m1 -e '"deps check [^"]*"' -e '"Uncaught [^"]*"' "$run/chromium.log" ||
      true)
  done
  kill "$web_check_browser_pid" 2>/dev/null || true
  wait "$web_check_browser_pid" 2>/dev/null || true
  web_check_browser_pid=""
  if [[ $verdict == '"deps check ok'* ]]; then
    say "${verdict//\"/} (chromium, headless)"
    return
  fi
  grep 'CONSOLE' "$run/chromium.log" | tail -n 20 >&2 || true
  die "${verdict:-the deps check printed nothing within 60 s}"
}
