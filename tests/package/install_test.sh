#!/usr/bin/env bash
# The Debian package end to end: build it, lintian, install it with dpkg -i, check its desktop
# entry and metainfo, play the installed game as an ordinary user from outside the source tree
# (headless, then in a window on Xvfb), check the install directory was never written, remove it
# with dpkg -r and check nothing of it is left.
#   tests/package/install_test.sh
# Needs root (dpkg -i); skipped with a message otherwise. CI runs it as root.
set -euo pipefail
cd "$(dirname "$0")/../.."
here=$PWD/tests/package

say() { echo "package test: $*"; }
fail() {
  echo "package test FAILED: $*" >&2
  exit 1
}

if [[ $(id -u) -ne 0 ]]; then
  say "SKIPPED: installing a package with dpkg -i needs root (run it as root, as CI does)"
  exit 0
fi
# Two runs on one machine (two CI clones) take turns: each installs and removes the one package.
exec 9>/var/lock/starisle-package-test.lock
flock 9
installed() { dpkg-query -W -f='${db:Status-Status}' starisle 2>/dev/null | grep -qx installed; }
if installed; then
  fail "a starisle package is already installed on this machine; this test installs and removes" \
    "its own, so remove that one first (dpkg -r starisle)"
fi

tools/install-deps.sh --test
tools/package.sh
deb=$(echo build/package/starisle_*.deb)
[[ $(basename "$deb") == starisle_$(awk '/^project\(StarIsle VERSION/ {print $3}' \
  CMakeLists.txt)_$(dpkg --print-architecture).deb ]] || fail "unexpected package name $deb"
say "built $deb"

say "lintian (errors fail the test)"
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" || fail "lintian reports errors"

work=$(mktemp -d /tmp/starisle-package-test-XXXXXX)
chmod 755 "$work"
cleanup() {
  if installed; then dpkg -r starisle >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# What of the package's paths exists already (shared directories such as /usr/share/icons).
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||; s|/$||' | grep . |
  while read -r path; do if [[ -e $path ]]; then echo "$path"; fi; done | sort >"$work/before"

# Slim Debian images tell dpkg to skip documentation; this test checks the whole package.
dpkg -i --path-include='/usr/share/*' "$deb" || fail "dpkg -i failed"
dpkg-query -L starisle | grep -vx '/\.' | sort >"$work/files"
id=example.starisle.StarIsle
for f in /usr/games/starisle /usr/share/games/starisle/config/settings.json \
  /usr/share/games/starisle/assets/templates/Scenes/TitleScene.json \
  /usr/share/games/starisle/assets/Sounds/SE/tap.wav \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/48x48/apps/$id.png \
  /usr/share/man/man6/starisle.6.gz /usr/share/doc/starisle/copyright; do
  grep -qx "$f" "$work/files" || fail "the package does not install $f"
  [[ -f $f ]] || fail "$f is not on disk after dpkg -i"
done

desktop-file-validate /usr/share/applications/$id.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml || fail "appstreamcli validate"
man -l /usr/share/man/man6/starisle.6.gz >/dev/null || fail "the manual page does not format"
# A packaged game looks for its data only where it is installed, never in this tree.
if grep -qF "$PWD/assets" /usr/games/starisle; then
  fail "the installed game refers to $PWD/assets"
fi

# An ordinary player (nobody) with a fresh home, a clean environment and the game found on PATH:
# what was installed is all it can see, and it could not write under /usr even if it tried.
home=$work/home
mkdir -p "$home" "$work/play"
cp "$here/keep_the_shell.star" "$work/play/"
chown -R nobody:nogroup "$home" "$work/play"
as_player() {
  (cd "$work/play" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/games:/usr/bin:/bin LANG=C.UTF-8 "$@")
}

# play NAME COMMAND...: one run as the player; it must end "script ok" and find its data.
play() {
  local log=$work/$1.log
  shift
  if ! as_player "$@" >"$log" 2>&1 || ! grep "^script ok" "$log"; then
    cat "$log"
    fail "the $(basename "$log" .log) run failed"
  fi
  if grep -E "settings.json not found|not found; starting empty" "$log"; then
    fail "the installed game did not find its data"
  fi
}

say "the installed game, headless"
play headless starisle --headless --lang English --script keep_the_shell.star

say "the installed game in a window (Xvfb), saving to the player's XDG data directory"
play window SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  starisle --lang English --script keep_the_shell.star
save=$home/.local/share/StarIsle/StarIsle/prefs.sqlite3
[[ -s $save ]] || fail "no save in the player's data directory ($save)"
[[ $(stat -c %U "$save") == nobody ]] || fail "$save does not belong to the player"

say "nothing was written to the install directory"
dpkg --verify starisle || fail "installed files changed"
find /usr/share/games/starisle /usr/games/starisle | sort >"$work/on-disk"
extra=$(comm -23 "$work/on-disk" "$work/files")
[[ -z $extra ]] || fail "files appeared in the install directory: $extra"

dpkg -r starisle || fail "dpkg -r failed"
status=$(dpkg-query -W -f='${db:Status-Status}' starisle 2>/dev/null || true)
[[ -z $status || $status == not-installed ]] || fail "after dpkg -r the package is $status"
# Every path the package brought is gone; what was there before it stays.
left=()
while read -r path; do
  [[ -e $path || -L $path ]] || continue
  grep -qxF "$path" "$work/before" || left+=("$path")
done <"$work/files"
((${#left[@]} == 0)) || fail "left after dpkg -r: ${left[*]}"
say "ok: built, lintian-clean, installed, played, validated, removed without a trace"
