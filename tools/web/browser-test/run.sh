#!/usr/bin/env bash
# Runs the browser tests: builds the web programs (the probe and the game; the
# library prefix is cached), then drives Debian's chromium headless through
# playwright-core.
#
#   tools/web/browser-test/run.sh [node --test options...]
#
# Installs emscripten and chromium with apt and playwright-core with npm when
# missing; playwright never downloads a browser of its own. Only a machine on
# which emscripten cannot be installed at all skips the tests (and says so);
# any other failure fails.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
WEB=$(dirname "$HERE")

# brainlab_apt: apt-get that waits for another installation's lock.
source "$WEB/../setup.sh" --functions
apt_install() {
  echo "Installing: $*" >&2
  brainlab_apt update && brainlab_apt install -y "$@"
}

if ! command -v emcc >/dev/null 2>&1; then
  apt_log=$(apt_install emscripten 2>&1) || true
  if ! command -v emcc >/dev/null 2>&1; then
    reason=$(printf '%s\n' "$apt_log" | grep -m1 '^E:' || true)
    echo "browser tests skipped: emscripten cannot be installed on this machine${reason:+ ($reason)}"
    exit 0
  fi
fi
command -v chromium >/dev/null 2>&1 || apt_install chromium
if [ ! -f "$HERE/node_modules/playwright-core/package.json" ] ||
   [ "$HERE/package-lock.json" -nt "$HERE/node_modules/.package-lock.json" ]; then
  (cd "$HERE" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2)
fi

BRAINLAB_WEB_PROBE_DIR=$(bash "$WEB/serve.sh" --probe --build-only)
BRAINLAB_WEB_GAME_DIR=$(bash "$WEB/serve.sh" --build-only)
export BRAINLAB_WEB_PROBE_DIR BRAINLAB_WEB_GAME_DIR
# While the tests run, no other build (another ./test) replaces the files they serve:
# serve.sh builds under an exclusive lock of each tree, the tests hold a shared one.
exec 7>"$BRAINLAB_WEB_PROBE_DIR/.build-lock" 8>"$(dirname "$BRAINLAB_WEB_GAME_DIR")/.build-lock"
flock -s 7
flock -s 8
cd "$HERE"
exec node --test "$@" ./*.test.mjs
