#!/usr/bin/env bash
# Builds the browser version of the game and serves it on 127.0.0.1.
#
#   tools/web/serve.sh [--probe] [--build-only] [--port N]
#
#   --probe       the toolchain probe (tools/web/probe) instead of the game
#   --build-only  build, print the folder holding index.html, and stop
#   --port N      port to serve on (default $BRAINLAB_WEB_PORT or 8080); the
#                 browser keeps the game's saves per address, so it stays fixed
#
# The libraries come from tools/web/build-deps.sh (a cached prefix); the game
# is configured with emcmake in build-web/ against that prefix.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WEB=$ROOT/tools/web

what=game
serve=1
port=${BRAINLAB_WEB_PORT:-8080}
while [ $# -gt 0 ]; do
  case "$1" in
    --probe) what=probe ;;
    --build-only) serve=0 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    --port=*) port=${1#--port=} ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "serve.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# brainlab_compile: the quiet build with one progress line.
source "$ROOT/tools/setup.sh" --functions
prefix=$(bash "$WEB/build-deps.sh")
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten needs Debian's node modules

if [ "$what" = probe ]; then
  src=$WEB/probe
  build=$ROOT/build-web/probe
  out=$build
  options=()
else
  src=$ROOT
  build=$ROOT/build-web
  out=$build/app
  # Tests and benchmarks are native only; they also need GoogleTest, which the prefix lacks.
  options=(-DBRAINLAB_TESTS=OFF -DBRAINLAB_BENCH=OFF)
fi

# One build at a time in a tree (./test and a person may both be building).
mkdir -p "$build"
exec 9>"$build/.build-lock"
flock 9

# Configure once per prefix; a moved cache means a fresh tree. emcmake's own
# choice of node runner passes a flag the machine's node refuses, so the
# runner of build-time programs (the sound generator) is plain node.
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$build/.web-prefix" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  echo "Configuring $build (the browser build, $what)..." >&2
  if ! emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DOPENSSL_ROOT_DIR="$prefix" -DOPENSSL_USE_STATIC_LIBS=ON \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "${options[@]}" >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    exit 1
  fi
  echo "$prefix" >"$build/.web-prefix"
fi
brainlab_compile "$build"  # stdout is kept for the folder
flock -u 9
exec 9>&-

if [ ! -f "$out/index.html" ]; then
  echo "serve.sh: the build made no $out/index.html (is the program linked with brainlab_web_app from tools/web/Web.cmake?)" >&2
  exit 1
fi
if [ $serve -eq 0 ]; then
  echo "$out"
  exit 0
fi
exec node "$WEB/server.mjs" "$out" "$port"
