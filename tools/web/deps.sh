# shellcheck shell=bash
# The web build's libraries: how each is built from Debian's source package with emscripten.
# Sourced by tools/web.sh. This file's hash is part of the cache key, so any change here
# rebuilds the libraries once; nothing else in the tree does.
#
# Index
#   web_deps_sources     Debian source packages built here, in build order
#   web_deps_build_one   builds one unpacked source into the prefix
#
# Every library is static, single-threaded (a static host gives no cross-origin isolation,
# so the game runs without threads), and built from Debian's source alone: emscripten's own
# ports (-sUSE_SDL=2 and the like) are never asked for.

web_deps_sources=(
  libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer sqlite3
  tinyxml2 libzstd nlohmann-json3 cli11
)

# Options every CMake-built library gets; the prefix comes first on every search path so
# emscripten's sysroot (whose sdl2-config.cmake asks for the SDL2 port) is never picked.
web_deps_cmake() {
  local src=$1 build=$2
  shift 2
  emcmake cmake -S "$src" -B "$build" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$WEB_DEPS_PREFIX" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_PREFIX_PATH="$WEB_DEPS_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_DEPS_PREFIX" \
    -DSDL2_DIR="$WEB_DEPS_PREFIX/lib/cmake/SDL2" \
    "$@" >"$build.configure.log" 2>&1 || web_deps_fail "configure" "$build.configure.log"
  cmake --build "$build" -j"$WEB_JOBS" >"$build.build.log" 2>&1 ||
    web_deps_fail "build" "$build.build.log"
  cmake --install "$build" >"$build.install.log" 2>&1 ||
    web_deps_fail "install" "$build.install.log"
}

# The temporary build folder goes with the failed build; its logs are kept beside the cache.
web_deps_fail() {
  local kept="$WEB_DEPS_CACHE_ROOT/last-failure"
  rm -rf "$kept"
  mkdir -p "$kept"
  cp "$(dirname "$2")"/*.log "$kept/" 2>/dev/null || true
  echo "web.sh: $WEB_DEPS_CURRENT: $1 failed; the last lines of its log" \
    "(all logs kept in $kept):" >&2
  tail -n 30 "$2" >&2
  exit 1
}

# SDL2_image, SDL2_ttf and SDL2_mixer write a .pc file for shared builds only; the game finds
# them with pkg-config, so the static ones get theirs here. They name the archive by its path:
# emcc turns -lSDL2_mixer into its SDL2_mixer port instead of linking the library. What they
# need is a plain Requires, not Requires.private: CMake's pkg_check_modules links the
# non-static flags, and every library here is static.
web_deps_pc() {
  local name=$1 description=$2 version=$3 requires=$4
  cat >"$WEB_DEPS_PREFIX/lib/pkgconfig/$name.pc" <<EOF
prefix=$WEB_DEPS_PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $description (static, for the web build)
Version: $version
Requires: sdl2${requires:+, $requires}
Libs: \${libdir}/lib$name.a
Cflags: -I\${includedir}/SDL2
EOF
}

# SQLite's Debian source is the full tree: its own configure (run for the build machine, with
# tclsh) makes the one-file amalgamation, which emcc then compiles.
web_deps_sqlite3() {
  local src=$1 build=$2
  mkdir -p "$build"
  (cd "$build" && "$src/configure" --disable-tcl >"$build.configure.log" 2>&1) ||
    web_deps_fail "configure (build machine)" "$build.configure.log"
  make -C "$build" -j"$WEB_JOBS" sqlite3.c >"$build.amalgamation.log" 2>&1 ||
    web_deps_fail "amalgamation" "$build.amalgamation.log"
  emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    >"$build.build.log" 2>&1 || web_deps_fail "build" "$build.build.log"
  emar rcs "$WEB_DEPS_PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
  install -m 644 "$build/sqlite3.h" "$src/src/sqlite3ext.h" "$WEB_DEPS_PREFIX/include/"
  local version
  version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$build/sqlite3.h")
  cat >"$WEB_DEPS_PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$WEB_DEPS_PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine (single-threaded, for the web build)
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

web_deps_build_one() {
  local name=$1 src=$2 build=$3 version=$4
  version=${version%%[+-]*}
  case $name in
    libsdl2)
      # Timers run on the browser's event loop without threads; no shared library loading.
      web_deps_cmake "$src" "$build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_LOADSO=OFF
      ;;
    libsdl2-image)
      # SVG through its own nanosvg, PNG/JPEG through stb_image: no other library needed.
      web_deps_cmake "$src" "$build" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
        -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON
      web_deps_pc SDL2_image "image loading library for SDL2" "$version" ""
      ;;
    freetype)
      web_deps_cmake "$src" "$build" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
      ;;
    libsdl2-ttf)
      web_deps_cmake "$src" "$build" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_BUILD_SHARED_LIBS=OFF
      web_deps_pc SDL2_ttf "TrueType font library for SDL2" "$version" "freetype2"
      ;;
    libsdl2-mixer)
      # Ogg Vorbis through the bundled stb_vorbis and WAV built in; nothing else.
      web_deps_cmake "$src" "$build" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
        -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON
      web_deps_pc SDL2_mixer "mixer library for SDL2" "$version" ""
      ;;
    sqlite3) web_deps_sqlite3 "$src" "$build" ;;
    tinyxml2)
      web_deps_cmake "$src" "$build" -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF
      ;;
    libzstd)
      web_deps_cmake "$src/build/cmake" "$build" -DZSTD_BUILD_PROGRAMS=OFF \
        -DZSTD_BUILD_SHARED=OFF -DZSTD_BUILD_STATIC=ON -DZSTD_BUILD_TESTS=OFF \
        -DZSTD_MULTITHREAD_SUPPORT=OFF -DZSTD_LEGACY_SUPPORT=OFF
      ;;
    nlohmann-json3)
      web_deps_cmake "$src" "$build" -DJSON_BuildTests=OFF -DJSON_Install=ON
      ;;
    cli11)
      web_deps_cmake "$src" "$build" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
        -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF
      ;;
    *)
      echo "web.sh: no recipe for source package $name; add one to tools/web/deps.sh" >&2
      exit 1
      ;;
  esac
}
