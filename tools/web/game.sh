# shellcheck shell=bash
# `tools/web.sh build` and `tools/web.sh serve`: the game for the browser in build/web/, and a
# local server for it. Sourced by tools/web.sh (uses its say/die, web_deps and web_env).
#
# build/web/ is a static folder any web server can host:
#   index.html, starisle-page.js   the page: canvas, safe areas, saving, the second-tab lock
#   starisle.js, starisle.wasm      the game
#   first.data, first-data.js       what the title and room 2 need (loaded before the game)
#   rooms.data, rooms-data.js       the other rooms' pictures (fetched beside the game's start;
#                                   the title takes taps once they are in)
#   music.data, music-data.js       the music (fetched once the title is up)
#   sw.js, manifest.webmanifest,    offline after one visit; installable
#   icons/
#   fonts/                          the font's licence and how to use the original font
# Built in build/web.new.* and moved into place whole.

# Picture sets the first load leaves to rooms.data: rooms after room 2 and the screens reached
# from them.
web_rest_images=(Room_Texture1 Room_Texture3 Room_Texture4 Room_Texture5 Room_Texture6
  Room_Texture9 Room_Texture11 Clear_Texture GameOver_Texture Movie_Texture)
web_font_source=/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf
web_font_licence=/usr/share/doc/fonts-ipaexfont-gothic/copyright
# The bold face the desktop borrows for IPAexGothic (which has none): SDL_ttf's own emboldening
# widens every letter in the browser (no HarfBuzz there), out of the title's ribbon.
web_bold_source=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
web_bold_index=0 # Noto Sans CJK JP in the collection
web_bold_licence=/usr/share/doc/fonts-noto-cjk/copyright
web_game_packages=(vorbis-tools python3-fonttools fonts-ipaexfont-gothic fonts-noto-cjk)

web_repo() { cd "$web_tools/.." && pwd; }

# The sound synthesiser and the icon renderer run on this machine, so they are built for it,
# with this machine's libraries (never the web ones web_env points pkg-config at).
web_host_tools() {
  local repo=$1 host=$1/build/web-host
  if [[ ! -f $host/CMakeCache.txt ]]; then
    rm -rf "$host"
    env -u PKG_CONFIG_LIBDIR -u EM_PKG_CONFIG_PATH cmake -S "$repo" -B "$host" -DCMAKE_BUILD_TYPE=Release -DSTARISLE_TESTS=OFF \
      -DSTARISLE_BENCH=OFF >"$repo/build/web-host.log" 2>&1 ||
      die "configuring the tools for this machine failed: $repo/build/web-host.log"
  fi
  env -u PKG_CONFIG_LIBDIR -u EM_PKG_CONFIG_PATH \
    cmake --build "$host" -j"$WEB_JOBS" --target starisle_sounds starisle_icon_png \
    >>"$repo/build/web-host.log" 2>&1 ||
    die "building the sound synthesiser and icon renderer failed: $repo/build/web-host.log"
}

web_game_compile() {
  local repo=$1 dir=$1/build/web-game
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    emcmake cmake -S "$repo" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DCMAKE_PREFIX_PATH="$WEB_DEPS_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_DEPS_PREFIX" \
      >"$dir.log" 2>&1 || die "configuring the web game failed: $dir.log"
  fi
  local names=OFF
  [[ ${STARISLE_WEB_NAMES:-0} == 1 ]] && names=ON
  cmake "$dir" -DSTARISLE_WEB_FUNCTION_NAMES=$names >>"$dir.log" 2>&1 ||
    die "configuring the web game failed: $dir.log"
  cmake --build "$dir" -j"$WEB_JOBS" >>"$dir.log" 2>&1 || {
    grep -E 'error' "$dir.log" | tail -n 20 >&2
    die "building the web game failed: $dir.log"
  }
}

# Every sound as Ogg Vorbis: the music's WAV alone is 13 MB.
web_sounds() {
  local from=$1 first=$2 rest=$3 wav rel  # effects into first, the music into rest
  while IFS= read -r wav; do
    rel=${wav#"$from"/}
    rel=${rel%.wav}.ogg
    local to=$first
    [[ $rel == BGM/* ]] && to=$rest
    mkdir -p "$(dirname "$to/assets/Sounds/$rel")"
    # Music at quality 2 (about 96 kbit/s), effects at 4: short, and heard at every tap.
    local q=4
    [[ $rel == BGM/* ]] && q=2
    oggenc -Q -q "$q" -o "$to/assets/Sounds/$rel" "$wav" ||
      die "oggenc could not encode $wav"
  done < <(find "$from" -name '*.wav' | sort)
}

# Packs folder `dir` as out/name.data with its loader out/name-data.js (names relative, so
# nothing of the build's folders ends up in the page).
web_pack() {
  local dir=$1 name=$2 out=$3
  (cd "$out" && python3 /usr/share/emscripten/tools/file_packager.py "$name.data" \
    --preload "$dir@/" --js-output="$name-data.js") >/dev/null 2>"$out.pack.log" ||
    die "file_packager could not pack $dir ($out.pack.log)"
  rm -f "$out.pack.log"
}

web_build() {
  web_install_packages "${web_game_packages[@]}"
  local repo start=$SECONDS
  repo=$(web_repo)
  mkdir -p "$repo/build"
  say "building the sounds and icons for this machine (build/web-host)"
  web_host_tools "$repo"
  say "building the game with emscripten (build/web-game)"
  web_game_compile "$repo"

  local stage
  stage=$(mktemp -d "$repo/build/web.new.XXXXXX")
  chmod 755 "$stage"
  # shellcheck disable=SC2064
  trap "rm -rf '$stage'" EXIT
  local first=$stage/.first rooms=$stage/.rooms music=$stage/.music
  mkdir -p "$first/assets/Images" "$rooms/assets/Images" "$music" "$first/config" "$first/fonts"
  cp -r "$repo/assets/templates" "$first/assets/"
  local set name
  for set in "$repo"/assets/Images/*/; do
    name=$(basename "$set")
    if printf '%s\n' "${web_rest_images[@]}" | grep -qx "$name"; then
      cp -r "$set" "$rooms/assets/Images/"
    else
      cp -r "$set" "$first/assets/Images/"
    fi
  done
  cp "$repo/config/settings.json" "$first/config/"
  web_sounds "$repo/build/web-host/assets/Sounds" "$first" "$music"
  /usr/bin/python3 "$web_tools/web/subset_font.py" "$web_font_source" \
    "$first/fonts/StarIsleGothic.ttf" "$repo/src" "$repo/assets" "$repo/config" >&2 ||
    die "the font could not be made (tools/web/subset_font.py)"
  /usr/bin/python3 "$web_tools/web/subset_font.py" --bold --index "$web_bold_index" \
    "$web_bold_source" "$first/fonts/StarIsleGothic-Bold.otf" "$repo/src" "$repo/assets" \
    "$repo/config" >&2 || die "the bold font could not be made (tools/web/subset_font.py)"
  web_pack "$first" first "$stage"
  web_pack "$rooms" rooms "$stage"
  web_pack "$music" music "$stage"
  rm -rf "$first" "$rooms" "$music"

  cp "$repo/build/web-game/starisle.js" "$repo/build/web-game/starisle.wasm" "$stage/"
  cp "$repo"/web/index.html "$repo"/web/starisle-page.js "$repo"/web/manifest.webmanifest \
    "$stage/"
  mkdir -p "$stage/icons" "$stage/fonts"
  local size
  for size in 192 512; do
    "$repo/build/web-host/packaging/starisle_icon_png" "$repo/packaging/starisle.svg" "$size" \
      "$stage/icons/icon-$size.png" || die "the $size px icon could not be made"
  done
  cp "$repo/packaging/starisle.svg" "$stage/icons/icon.svg"
  cp "$web_font_licence" "$stage/fonts/IPA_Font_License_Agreement_v1.0.txt"
  cp "$web_bold_licence" "$stage/fonts/Noto_Sans_CJK_copyright_and_OFL-1.1.txt"
  cp "$repo/web/fonts-README.txt" "$stage/fonts/README.txt"
  # The service worker keeps exactly this build: its cache is named after these files.
  local files version
  files=$(cd "$stage" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
  version=$(cd "$stage" && sha256sum $files | sha256sum | cut -c1-16)
  {
    printf 'const BUILD = "%s";\nconst FILES = [\n' "$version"
    printf '  "./",\n'
    printf '  "%s",\n' $files
    printf '];\n'
    cat "$repo/web/sw.js"
  } >"$stage/sw.js"
  rm -rf "$repo/build/web"
  mv -T "$stage" "$repo/build/web"
  trap - EXIT
  say "built build/web/ ($(du -sh "$repo/build/web" | cut -f1), version $version) in" \
    "$((SECONDS - start)) s; try it with tools/web.sh serve"
}

web_serve() {
  local repo port=${STARISLE_WEB_PORT:-8026}
  repo=$(web_repo)
  [[ -f $repo/build/web/index.html ]] || die "nothing to serve: run tools/web.sh build first"
  [[ $port =~ ^[0-9]+$ ]] && ((port > 0 && port < 65536)) ||
    die "STARISLE_WEB_PORT must be a port number (1-65535), not \"$port\""
  say "serving build/web/ on http://127.0.0.1:$port/ (Ctrl-C stops it)"
  exec /usr/bin/python3 "$web_tools/web/serve.py" --port "$port" --directory "$repo/build/web"
}
