#!/usr/bin/env bash
# Runs the browser tests: builds the web programs (the deps prefix is cached),
# then drives Debian's chromium headless through playwright-core.
#
#   tools/web/browser-test/run.sh [node --test options...]
#
# Installs chromium with apt and playwright-core with npm when missing;
# playwright never downloads a browser of its own.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
WEB=$(dirname "$HERE")

if ! command -v chromium >/dev/null 2>&1; then
  echo "Installing: chromium" >&2
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq chromium >/dev/null
fi
if [ ! -f "$HERE/node_modules/playwright-core/package.json" ] ||
   [ "$HERE/package-lock.json" -nt "$HERE/node_modules/.package-lock.json" ]; then
  (cd "$HERE" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2)
fi

BRAINLAB_WEB_PROBE_DIR=$(bash "$WEB/serve.sh" --probe --build-only)
export BRAINLAB_WEB_PROBE_DIR
cd "$HERE"
exec node --test "$@" ./*.test.mjs
