# shellcheck shell=bash
# Sourced by tests/web/run.sh and tools/bench_web.sh: Debian's chromium, node and npm, and the
# runner's one npm package (puppeteer-core, pinned by package-lock.json; it never downloads a
# browser), each installed when missing.
web_tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

web_tests_setup() {
  local as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  local wanted=(chromium fonts-ipaexfont-gothic) missing=() p
  # node and npm may come from elsewhere than Debian; then they are used as they are.
  command -v node >/dev/null || wanted+=(nodejs)
  command -v npm >/dev/null || wanted+=(npm)
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "tests/web: installing these Debian packages: ${missing[*]}" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # node_modules/ is reinstalled whenever the lockfile changes.
  local stamp=$web_tests_dir/node_modules/.starisle-lock
  if [[ ! -f $stamp ]] || ! cmp -s "$web_tests_dir/package-lock.json" "$stamp"; then
    echo "tests/web: installing puppeteer-core from tests/web/package-lock.json" >&2
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$web_tests_dir" --no-audit --no-fund \
      --ignore-scripts --loglevel=error >&2
    cp "$web_tests_dir/package-lock.json" "$stamp"
  fi
}
