#!/usr/bin/env bash
# Builds Star Isle for the browser with Debian's emscripten and Debian's source packages alone.
#   tools/web.sh deps     installs the Debian toolchain it needs and builds the libraries once
#                         into the cache (prints the prefix)
#   tools/web.sh check    links tests/web/deps_check.cpp against those libraries and runs it
#                         in chromium, headless: proves they link and work in a browser
#   tools/web.sh env      prints the environment the web build uses (for a shell: eval it)
#   tools/web.sh build    builds the game for the browser into build/web/ (tools/web/game.sh)
#   tools/web.sh serve    serves build/web/ on http://127.0.0.1:$STARISLE_WEB_PORT/
# Settings (environment):
#   STARISLE_WEB_DEPS_CACHE  where built libraries are kept
#                            (default ${XDG_CACHE_HOME:-$HOME/.cache}/starisle/web-deps)
#   STARISLE_WEB_JOBS        parallel jobs for the library and game builds (default 4)
#   STARISLE_WEB_PORT        the port tools/web.sh serve listens on (default 8026)
# Installing packages and adding the deb-src entry need root (or sudo); a warm cache needs neither.
set -euo pipefail

web_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=web/deps.sh
source "$web_tools/web/deps.sh"
# shellcheck source=web/check.sh
source "$web_tools/web/check.sh"
# shellcheck source=web/game.sh
source "$web_tools/web/game.sh"

WEB_JOBS=${STARISLE_WEB_JOBS:-4}
web_cache_root=${STARISLE_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/starisle/web-deps}
WEB_DEPS_CACHE_ROOT=$web_cache_root

# Debian packages the web build runs on: the compiler, the JavaScript parser its optimised
# links need, CMake, tclsh and a host compiler for SQLite's amalgamation, dpkg-source.
web_packages=(emscripten node-acorn cmake make pkg-config tcl build-essential dpkg-dev xz-utils)

say() { echo "web.sh: $*" >&2; }
die() {
  say "$*"
  exit 1
}

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    die "need root (or sudo) for: $*"
  fi
}

# Installs those of the given Debian packages (default: web_packages) that are missing.
web_install_packages() {
  local wanted=("$@") missing=() p
  ((${#wanted[@]})) || wanted=("${web_packages[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return
  say "installing these Debian packages: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs a deb-src entry for bookworm main. Added beside the existing sources,
# mirroring the archives already used for binary packages; existing files are never touched.
web_sources_file=/etc/apt/sources.list.d/starisle-web-src.sources
web_has_bookworm_src() {
  apt-get indextargets --format '$(CREATED_BY) $(CODENAME) $(COMPONENT)' 2>/dev/null |
    grep -qx 'Sources bookworm main'
}
web_ensure_deb_src() {
  if web_has_bookworm_src; then
    return
  fi
  local stanzas="" base repo suite
  # Base-URI is http://mirror/debian/dists/<suite>/ for each bookworm suite in use.
  while read -r base; do
    repo=${base%/dists/*}
    suite=${base#*/dists/}
    suite=${suite%/}
    stanzas+="Types: deb-src
URIs: $repo
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

"
  done < <(apt-get indextargets --format '$(BASE_URI)' 'Created-By: Packages' \
    'Component: main' 2>/dev/null | grep -E '/dists/bookworm(-updates|-security)?/$' | sort -u)
  if [[ -z $stanzas ]]; then
    stanzas="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

"
  fi
  say "adding Debian source entries for bookworm main in $web_sources_file"
  printf '# Added by Star Isle tools/web.sh: source packages for the web build.\n%s' \
    "$stanzas" | as_root tee "$web_sources_file" >/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  web_has_bookworm_src || die "apt still has no source index for bookworm main after adding" \
    "$web_sources_file; check it and run apt-get update"
}

# The folder Debian's node packages install into, where emscripten's JavaScript passes find
# acorn ("Cannot find module 'acorn'" otherwise).
web_node_path() {
  local files pkg
  # Listed first, then searched: grep -m1 closing the pipe early would fail dpkg under pipefail.
  files=$(dpkg -L node-acorn 2>/dev/null) && pkg=$(grep -m1 '/acorn/package.json$' <<<"$files") ||
    die "node-acorn is not installed (apt-get install node-acorn)"
  dirname "$(dirname "$pkg")"
}

web_env() {
  export NODE_PATH
  NODE_PATH=$(web_node_path)${NODE_PATH:+:$NODE_PATH}
  # pkg-config sees the web libraries only, never the desktop's in /usr (emcmake adds the
  # sysroot's own folders; EM_PKG_CONFIG_PATH is how it takes more).
  export PKG_CONFIG_LIBDIR="$WEB_DEPS_PREFIX/lib/pkgconfig:$WEB_DEPS_PREFIX/share/pkgconfig"
  export EM_PKG_CONFIG_PATH=$PKG_CONFIG_LIBDIR
}

# "name=version" of each source package apt would fetch, without fetching anything.
web_source_versions() {
  local uris name dsc
  uris=$(apt-get source --print-uris -qq "${web_deps_sources[@]}" 2>&1) ||
    die "apt cannot find the source packages (${web_deps_sources[*]}): $uris"
  for name in "${web_deps_sources[@]}"; do
    dsc=$(grep -o -m1 " ${name}_[^ ]*\.dsc " <<<"$uris") ||
      die "apt offers no source package $name; run apt-get update (as root)"
    dsc=${dsc% }
    dsc=${dsc%.dsc}
    echo "$name=${dsc#*_}"
  done
}

web_toolchain_versions() {
  emcc --version 2>/dev/null | head -n1 || die "emcc does not run"
  dpkg-query -W -f='${Package}=${Version}\n' emscripten binaryen clang-14 llvm-14 lld-14 \
    2>/dev/null || true
}

# Checks a freshly built prefix before it becomes the cache: nothing refers to the temporary
# folder or to emscripten's ports.
web_deps_verify() {
  local prefix=$1 tmp=$2 bad
  bad=$(grep -rlI -e "$tmp" "$prefix" 2>/dev/null || true)
  [[ -z $bad ]] || die "the built libraries still name their build folder in: $bad"
  bad=$(grep -rlI -e 'USE_SDL' -e 'USE_FREETYPE' -e 'USE_SQLITE' -e 'USE_ZLIB' \
    -e 'USE_LIBPNG' -e 'USE_OGG' -e 'USE_VORBIS' -e '-lSDL2_mixer' -e '-lSDL\b' \
    "$prefix/lib" "$prefix/share" 2>/dev/null || true)
  [[ -z $bad ]] || die "the built libraries ask for emscripten's ports in: $bad"
  local pc
  for pc in sdl2 SDL2_image SDL2_ttf SDL2_mixer freetype2 sqlite3 tinyxml2 libzstd; do
    [[ -f $prefix/lib/pkgconfig/$pc.pc || -f $prefix/share/pkgconfig/$pc.pc ]] ||
      die "the built libraries have no $pc.pc"
  done
}

web_deps() {
  web_install_packages
  web_ensure_deb_src

  local versions key_text key
  versions=$(web_source_versions)
  key_text="recipe=$(sha256sum "$web_tools/web/deps.sh" | cut -c1-16)
$(web_toolchain_versions)
$versions"
  key=$(sha256sum <<<"$key_text" | cut -c1-16)
  WEB_DEPS_PREFIX="$web_cache_root/$key"

  mkdir -p "$web_cache_root" 2>/dev/null && [[ -w $web_cache_root ]] ||
    die "cannot write the library cache $web_cache_root; set STARISLE_WEB_DEPS_CACHE to a" \
      "writable folder"
  exec 9>"$web_cache_root/lock"
  if ! flock -n 9; then
    say "waiting for another build of the web libraries ($web_cache_root/lock)"
    flock 9
  fi
  if [[ -f $WEB_DEPS_PREFIX/KEY ]]; then
    exec 9>&-
    web_env
    echo "$WEB_DEPS_PREFIX"
    return
  fi

  # With the lock held, any temporary folder is what a killed build left behind.
  rm -rf "$web_cache_root"/tmp.*
  local tmp start
  tmp=$(mktemp -d "$web_cache_root/tmp.XXXXXX")
  # shellcheck disable=SC2064
  trap "rm -rf '$tmp'" EXIT
  start=$SECONDS
  say "building the web libraries into $WEB_DEPS_PREFIX (-j$WEB_JOBS); logs in $tmp while it runs"
  local final=$WEB_DEPS_PREFIX
  WEB_DEPS_PREFIX="$tmp/prefix"
  mkdir -p "$WEB_DEPS_PREFIX"/{include,lib/pkgconfig} "$tmp/src" "$tmp/download" "$tmp/build"
  web_env

  say "fetching Debian source packages: ${web_deps_sources[*]}"
  (cd "$tmp/download" && apt-get source --download-only -qq "${web_deps_sources[@]}") \
    >"$tmp/download.log" 2>&1 || {
    tail -n 20 "$tmp/download.log" >&2
    die "apt-get source failed (log above)"
  }
  local entry name version dsc
  for entry in $versions; do
    name=${entry%%=*}
    version=${entry#*=}
    dsc=$(ls "$tmp/download/${name}_${version}.dsc" 2>/dev/null) ||
      die "apt-get source did not fetch ${name}_${version}.dsc"
    WEB_DEPS_CURRENT="$entry"
    dpkg-source -x "$dsc" "$tmp/src/$name" >"$tmp/build/$name.unpack.log" 2>&1 ||
      web_deps_fail "unpack" "$tmp/build/$name.unpack.log"
  done
  for entry in $versions; do
    name=${entry%%=*}
    WEB_DEPS_CURRENT="$entry"
    local lib_start=$SECONDS
    web_deps_build_one "$name" "$tmp/src/$name" "$tmp/build/$name" "${entry#*=}"
    say "built $entry in $((SECONDS - lib_start)) s"
  done

  # Installed .pc and CMake files name the prefix; point them at where the prefix will live.
  grep -rlI -e "$WEB_DEPS_PREFIX" "$WEB_DEPS_PREFIX" | while read -r f; do
    sed -i "s|$WEB_DEPS_PREFIX|$final|g" "$f"
  done
  web_deps_verify "$WEB_DEPS_PREFIX" "$tmp"
  printf '%s\n' "$key_text" >"$WEB_DEPS_PREFIX/KEY"
  # A folder without KEY at the final place was never a finished build.
  rm -rf "$final"
  mv -T "$WEB_DEPS_PREFIX" "$final"
  rm -rf "$tmp"
  trap - EXIT
  exec 9>&-
  WEB_DEPS_PREFIX=$final
  web_env
  say "built the web libraries in $((SECONDS - start)) s"
  echo "$WEB_DEPS_PREFIX"
}

case "${1:-}" in
  deps) web_deps ;;
  check)
    web_deps >/dev/null
    web_check
    ;;
  build)
    web_deps >/dev/null
    web_build
    ;;
  serve) web_serve ;;
  env)
    web_deps >/dev/null
    printf 'export WEB_DEPS_PREFIX=%q NODE_PATH=%q PKG_CONFIG_LIBDIR=%q EM_PKG_CONFIG_PATH=%q\n' \
      "$WEB_DEPS_PREFIX" "$NODE_PATH" "$PKG_CONFIG_LIBDIR" "$EM_PKG_CONFIG_PATH"
    ;;
  *)
    sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
