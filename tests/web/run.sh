#!/usr/bin/env bash
# The browser tests: tests/web/run_tests.mjs against build/web/ (tools/web.sh build makes it),
# in Debian's chromium, headless. Arguments go to the runner (--only WORD, --kills N,
# --shots DIR); the last line is "N passed, N failed".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=setup.sh
source "$here/setup.sh"
[[ -f $here/../../build/web/index.html ]] ||
  { echo "tests/web: no build/web/: run tools/web.sh build first" >&2; exit 1; }
web_tests_setup
exec node "$here/run_tests.mjs" "$@"
