#!/usr/bin/env bash
# The browser tests: tests/web/run_tests.mjs against build/web/ (tools/web.sh build makes it),
# in Debian's chromium, headless. Installs chromium from Debian and the runner's one npm
# package (puppeteer-core, pinned by package-lock.json; it never downloads a browser) when they
# are missing. Arguments go to the runner (--only WORD, --kills N, --shots DIR).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}
if ! command -v chromium >/dev/null; then
  echo "tests/web: installing Debian's chromium" >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    chromium fonts-ipaexfont-gothic
fi
command -v node >/dev/null && command -v npm >/dev/null ||
  { echo "tests/web: needs node and npm (apt-get install nodejs npm)" >&2; exit 1; }
[[ -f $repo/build/web/index.html ]] ||
  { echo "tests/web: no build/web/: run tools/web.sh build first" >&2; exit 1; }

# node_modules/ is reinstalled whenever the lockfile changes.
stamp=$here/node_modules/.starisle-lock
if [[ ! -f $stamp ]] || ! cmp -s "$here/package-lock.json" "$stamp"; then
  echo "tests/web: installing puppeteer-core from package-lock.json" >&2
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$here" --no-audit --no-fund --ignore-scripts \
    --loglevel=error >&2
  cp "$here/package-lock.json" "$stamp"
fi
exec node "$here/run_tests.mjs" "$@"
