# Shared by ./play and ./test: installs the Debian packages the build needs
# when they are missing, then configures and builds with CMake and Ninja.
BRAINLAB_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libssl-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-motoya-l-maruberi fonts-noto-cjk
)

brainlab_install_packages() {
  local missing=()
  local p
  for p in "${BRAINLAB_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# brainlab_build DIR BUILD_TYPE SANITIZE
brainlab_build() {
  local dir=$1 type=$2 sanitize=$3
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DBRAINLAB_SANITIZE="$sanitize" >/dev/null
  fi
  cmake --build "$dir" -- -j"${BRAINLAB_JOBS:-$(nproc)}"
}

brainlab_install_packages
