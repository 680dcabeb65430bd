# Shared by ./play and ./test: installs the Debian packages the build needs
# when they are missing, then configures and builds with CMake and Ninja.
#
#   source tools/setup.sh              define the functions and install what is missing
#   source tools/setup.sh --functions  define the functions only (tools/web uses brainlab_apt)
BRAINLAB_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libssl-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
  fonts-motoya-l-maruberi fonts-noto-cjk
)

# brainlab_apt ARGS...: apt-get ARGS as root, without questions. While another
# package installation holds apt's or dpkg's lock (on a fresh machine the
# automatic updates often do), it waits, saying so, up to BRAINLAB_APT_WAIT
# seconds (default 600) and then tries again; any other failure, or a lock held
# past the wait, fails with apt's own message.
brainlab_apt() {
  local wait=${BRAINLAB_APT_WAIT:-600} start=$SECONDS said=0 status out holder
  local root=()
  [ "$(id -u)" -ne 0 ] && root=(sudo)
  while :; do
    status=0
    out=$("${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q "$@" 2>&1) || status=$?
    [ $status -eq 0 ] && return 0
    if ! grep -qE 'Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock' <<<"$out"; then
      printf '%s\n' "$out" >&2
      return $status
    fi
    if [ $((SECONDS - start)) -ge "$wait" ]; then
      printf '%s\n' "$out" >&2
      echo "Another package installation still holds the lock after $wait s (BRAINLAB_APT_WAIT sets the wait); giving up." >&2
      return $status
    fi
    if [ $said -eq 0 ]; then
      holder=$(grep -oE 'held by process [0-9]+( \([^)]*\))?' <<<"$out" | head -n1 || true)
      echo "Waiting for another package installation to finish (apt's lock is ${holder:-taken}); up to $wait s..." >&2
      said=1
    fi
    sleep 2
  done
}

brainlab_install_packages() {
  local missing=()
  local p
  # npm installs the phrase model below; Debian's node and npm when there is none.
  command -v npm >/dev/null || missing+=(nodejs npm)
  for p in "${BRAINLAB_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}" >&2
  local t0=$SECONDS
  brainlab_apt update && brainlab_apt install -y "${missing[@]}" || return 1
  echo "Installed in $((SECONDS - t0)) s." >&2
}

# brainlab_build DIR BUILD_TYPE SANITIZE [TARGET...]: configures DIR once and
# builds the targets (default: everything) with brainlab_compile.
brainlab_build() {
  local dir=$1 type=$2 sanitize=$3
  shift 3
  if [ ! -f "$dir/build.ninja" ]; then
    local label=$type
    [ "$sanitize" = ON ] && label+=", with sanitizers"
    echo "Configuring $dir ($label)..." >&2
    mkdir -p "$dir"
    if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DBRAINLAB_SANITIZE="$sanitize" \
        >"$dir/configure.log" 2>&1; then
      cat "$dir/configure.log" >&2
      return 1
    fi
  fi
  brainlab_compile "$dir" "$@"
}

# brainlab_progress WHAT DIR JOBS TTY: reads ninja's output and keeps only its
# status lines ("[12/340] Building CXX object ..."), as one line saying what is
# built and, on a terminal, "step 12 of 340" written over itself. CMake's
# re-check of its globs comes first and is no work to speak of.
brainlab_progress() {
  local what=$1 dir=$2 jobs=$3 tty=$4 line started=0 re='^\[([0-9]+)/([0-9]+)\] '
  while IFS= read -r line; do
    [[ $line =~ $re ]] || continue
    [[ $line == *"Re-checking globbed directories"* ]] && continue
    if [ $started -eq 0 ]; then
      started=1
      echo "Building $what in $dir ($jobs jobs)..." >&2
    fi
    [ "$tty" -eq 1 ] && printf '\r  step %d of %d ' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
  done
  if [ $started -eq 1 ] && [ "$tty" -eq 1 ]; then echo >&2; fi
  return 0
}

# brainlab_compile DIR [TARGET...]: builds a configured tree. The compiler's
# lines go to DIR/build.log; the terminal gets one progress line ("step 12 of
# 340"), and on a failure the compiler's messages. A tree with nothing to do
# says nothing.
brainlab_compile() {
  local dir=$1
  shift
  local jobs=${BRAINLAB_JOBS:-$(nproc)}
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  local what=${*:-everything}
  local tty=0
  [ -t 2 ] && tty=1
  local t0=$SECONDS status=0
  NINJA_STATUS='[%f/%t] ' cmake --build "$dir" -j"$jobs" "${targets[@]}" 2>&1 |
    tee "$dir/build.log" | brainlab_progress "$what" "$dir" "$jobs" "$tty" || status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    # What the compiler said, without the progress lines.
    grep -vE '^\[[0-9]+/[0-9]+\] ' "$dir/build.log" >&2 || true
    echo "The build in $dir failed (its whole output: $dir/build.log)." >&2
    return "$status"
  fi
  local steps
  steps=$(grep -v 'Re-checking globbed directories' "$dir/build.log" | grep -oE '^\[[0-9]+/[0-9]+\] ' | tail -n1 | grep -oE '[0-9]+\]' | tr -d ']' || true)
  if [ -n "$steps" ]; then
    local warnings note=""
    warnings=$(grep -c 'warning:' "$dir/build.log" || true)
    [ "$warnings" -gt 0 ] && note=" ($warnings compiler warnings: $dir/build.log)"
    echo "Built $steps steps in $((SECONDS - t0)) s$note." >&2
  fi
}

# The line breaker's Japanese phrase model (BudouX's weights), from the npm
# package pinned in tools/phrases, written as JSON where the game reads it:
# assets/text/phrases-ja.json (not committed; the web build packs assets/).
brainlab_install_phrase_model() {
  local root dir out stamp want
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  dir="$root/tools/phrases"
  out="$root/assets/text/phrases-ja.json"
  stamp="$root/assets/text/.phrases-ja.lock"
  want=$(sha256sum "$dir/package-lock.json" | cut -d' ' -f1)
  [ -s "$out" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$want" ] && return 0
  echo "Installing the phrase model (npm: $(grep -m1 -o '"budoux": "[^"]*"' "$dir/package.json"))" >&2
  npm ci --prefix "$dir" --ignore-scripts --no-audit --no-fund --loglevel=error >&2
  mkdir -p "$(dirname "$out")"
  node -e 'process.stdout.write(JSON.stringify(require(process.argv[1]).model))' \
    "$dir/node_modules/budoux/dist/data/models/ja.js" >"$out.tmp"
  mv "$out.tmp" "$out"
  echo "$want" >"$stamp"
}

if [ "${1:-}" != "--functions" ]; then
  brainlab_install_packages
  brainlab_install_phrase_model
fi
