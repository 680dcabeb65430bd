#!/usr/bin/env bash
# Builds the libraries of the browser version with emcc into a cached prefix:
# SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype, Box2D, OpenSSL's libcrypto
# and nlohmann-json's headers, each from the Debian source package of the
# version this machine installs. Emscripten's own ports are never used: they
# would download. Each library has a stamp keyed on its source version, its
# recipe and the compiler, so a complete prefix costs a few checks.
#
#   tools/web/build-deps.sh          build what is missing, print the prefix
#   BRAINLAB_WEB_CACHE=DIR ...       cache folder (default ~/.cache/brainlab-web)
#   BRAINLAB_WEB_FORCE=1 ...         rebuild every library
set -euo pipefail

WEB_CACHE=${BRAINLAB_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brainlab-web}
PREFIX=$WEB_CACHE/prefix
SRC=$WEB_CACHE/src
WORK=$WEB_CACHE/build
STAMPS=$PREFIX/.stamps
JOBS=${BRAINLAB_JOBS:-$(nproc)}
# Debian's emscripten needs Debian's node modules; the machine's node may be another build.
export NODE_PATH=/usr/share/nodejs
# Optimised, without debug info: these libraries are not what we debug.
DEP_CFLAGS="-O2 -g0"

log() { echo "[web-deps] $*" >&2; }
die() { echo "[web-deps] error: $*" >&2; exit 1; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
# brainlab_apt: apt-get that waits for another installation's lock.
source "$(dirname "${BASH_SOURCE[0]}")/../setup.sh" --functions

# --- toolchain -------------------------------------------------------------

WEB_PACKAGES=(emscripten dpkg-dev cmake ninja-build perl python3 nlohmann-json3-dev librsvg2-bin)

install_toolchain() {
  local missing=() p
  for p in "${WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  brainlab_apt update && brainlab_apt install -y "${missing[@]}" || die "could not install ${missing[*]}"
}

# --- Debian sources ------------------------------------------------------------

SRC_NAME=/etc/apt/sources.list.d/brainlab-web-src

# Prints a deb-src twin of every enabled Debian "deb" entry of the machine's
# apt sources: STYLE "deb822" reads the .sources files, "oneline" the .list ones.
debian_src_entries() {
  local style=$1 f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    case "$f" in "$SRC_NAME".*) continue ;; esac
    case "$style:$f" in
      deb822:*.sources)
        # One paragraph per entry; only Debian's own archive (by its keyring or its path).
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && /debian-archive-keyring|\/debian(-security)?\/?([ \n]|$)/ {
               if ($0 ~ /(^|\n)Enabled: *no/ || $0 ~ /(^|\n)Types:[^\n]*deb-src/) next
               gsub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
        ;;
      oneline:*.list)
        sed -n -E 's#^[[:space:]]*deb[[:space:]]+((\[[^]]*\][[:space:]]+)?[^[:space:]]*/debian(-security)?/?[[:space:]].*)$#deb-src \1#p' "$f"
        ;;
    esac
  done
}

# apt-get source needs deb-src entries; the machine's image usually has none.
ensure_deb_src() {
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
    return 0
  fi
  # Source entries that are there but not yet read only need apt's lists.
  if grep -Eqs '^[[:space:]]*deb-src[[:space:]]|^Types:.*deb-src' /etc/apt/sources.list \
       /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
    brainlab_apt update
    apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1 && return 0
  fi
  local style ext added=0 entries tmp
  for style in deb822 oneline; do
    entries=$(debian_src_entries "$style")
    [ -n "$entries" ] || continue
    ext=sources; [ "$style" = oneline ] && ext=list
    log "adding deb-src entries for the Debian mirror: $SRC_NAME.$ext"
    tmp=$(mktemp)
    { echo "# Source entries for the browser build's libraries (tools/web/build-deps.sh)."
      printf '%s\n' "$entries"; } >"$tmp"
    as_root install -m 0644 "$tmp" "$SRC_NAME.$ext"
    rm -f "$tmp"
    added=1
  done
  [ $added -eq 1 ] || die "no Debian entry in /etc/apt to take a deb-src entry from"
  brainlab_apt update
  apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1 ||
    die "apt still finds no source package for libsdl2 after adding deb-src entries"
}

# resolve_versions PACKAGE...: fills SOURCE_VERSION[PACKAGE] with the version
# apt-get source would fetch. apt answers in about a second, so the answer is
# kept until apt's package lists change.
declare -A SOURCE_VERSION
apt_lists_key() {
  (ls -l --time-style=+%s /var/lib/apt/lists/ 2>/dev/null | grep -F _Sources; echo "$*") | sha256sum | cut -c1-16
}
resolve_versions() {
  local cache=$WEB_CACHE/source-versions pkg ver
  if [ "$(head -n1 "$cache" 2>/dev/null)" != "$(apt_lists_key "$@")" ]; then
    local uris
    if ! uris=$(apt-get source --print-uris -qq "$@" 2>/dev/null); then
      ensure_deb_src
      uris=$(apt-get source --print-uris -qq "$@") || die "apt-get source cannot find: $*"
    fi
    { apt_lists_key "$@"
      for pkg in "$@"; do
        ver=$(printf '%s\n' "$uris" | sed -n -E "s/^'[^']*' $pkg"'_([^ ]+)\.dsc .*/\1/p' | head -n1)
        [ -n "$ver" ] || die "apt knows no source package $pkg"
        echo "$pkg $ver"
      done; } >"$cache.tmp"
    mv "$cache.tmp" "$cache"
  fi
  while read -r pkg ver; do
    [ -n "${ver:-}" ] && SOURCE_VERSION[$pkg]=$ver
  done < <(tail -n +2 "$cache")
}

# fetch_source PACKAGE VERSION: unpacks the Debian source (with Debian's
# patches) under $SRC once and prints the folder. A mirror can lack the newest
# upload of a package (a security update's .dsc, say); then the newest other
# version apt knows is taken, with a warning.
fetch_source() {
  local pkg=$1 want=$2 ver dir
  for dir in "$SRC/$pkg-$want" "$SRC/$pkg"-*; do
    if [ -f "$dir/.unpacked" ] && [ "$(cat "$dir/.unpacked")" = "$want" ]; then
      echo "$dir"
      return 0
    fi
  done
  local versions
  versions=$( { echo "$want"; apt-cache showsrc "$pkg" 2>/dev/null |
    sed -n "s/^Version: //p" | grep -vxF "$want" | sort -rV || true; } )
  for ver in $versions; do
    dir=$SRC/$pkg-$ver
    rm -rf "$dir" "$SRC/.get-$pkg"
    mkdir -p "$SRC/.get-$pkg"
    log "fetching the Debian source of $pkg $ver"
    if (cd "$SRC/.get-$pkg" && apt-get source -qq "$pkg=$ver" >"$SRC/.get-$pkg.log" 2>&1); then
      local unpacked
      unpacked=$(find "$SRC/.get-$pkg" -mindepth 1 -maxdepth 1 -type d | head -n1)
      [ -n "$unpacked" ] || die "apt-get source $pkg=$ver left no folder"
      mv "$unpacked" "$dir"
      rm -rf "$SRC/.get-$pkg" "$SRC/.get-$pkg.log"
      [ "$ver" = "$want" ] || log "warning: $pkg $want is not on the mirror; using $ver"
      echo "$want" >"$dir/.unpacked"
      echo "$dir"
      return 0
    fi
    log "warning: apt-get source $pkg=$ver failed: $(grep -m1 '^E:' "$SRC/.get-$pkg.log" || tail -n1 "$SRC/.get-$pkg.log")"
  done
  rm -rf "$SRC/.get-$pkg" "$SRC/.get-$pkg.log"
  die "no source of $pkg could be fetched"
}

# --- building ------------------------------------------------------------------

# compile_static NAME OUTPUT.a "CFLAGS" SOURCE...: compiles the sources with emcc
# in parallel (through a small ninja file) and archives them.
compile_static() {
  local name=$1 out=$2 cflags=$3
  shift 3
  local dir=$WORK/$name
  mkdir -p "$dir"
  {
    echo "rule cc"
    echo "  command = emcc $DEP_CFLAGS -w $cflags -MD -MF \$out.d -c \$in -o \$out"
    echo "  depfile = \$out.d"
    echo "rule ar"
    echo "  command = rm -f \$out && emar rcs \$out \$in"
    local objs=() src obj
    for src in "$@"; do
      obj=obj/$(echo "$src" | sed 's#^/##; s#/#_#g').o
      echo "build $obj: cc $src"
      objs+=("$obj")
    done
    echo "build $out: ar ${objs[*]}"
  } >"$dir/build.ninja"
  ninja -C "$dir" -j"$JOBS" >"$dir/ninja.log" 2>&1 || { tail -n 40 "$dir/ninja.log" >&2; die "$name failed to build"; }
}

# cmake_config NAME VERSION "TARGET=LIB..." ["extra cmake"]: writes
# lib/cmake/NAME/NAMEConfig.cmake (and its version file) giving each TARGET as
# a static imported library of lib/LIB under include/ and include/SDL2/, with
# TARGET-static as the same thing, as the native packages' configs name them.
cmake_config() {
  local name=$1 version=$2 targets=$3 extra=${4:-} dir=$PREFIX/lib/cmake/$1 t target lib
  mkdir -p "$dir"
  {
    echo "# Written by tools/web/build-deps.sh for the browser build."
    echo 'get_filename_component(_bl_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)'
    for t in $targets; do
      target=${t%%=*}
      lib=${t#*=}
      echo "if(NOT TARGET $target-static)"
      echo "  add_library($target-static STATIC IMPORTED)"
      echo "  set_target_properties($target-static PROPERTIES"
      echo "    IMPORTED_LOCATION \"\${_bl_prefix}/lib/$lib\""
      echo "    INTERFACE_INCLUDE_DIRECTORIES \"\${_bl_prefix}/include;\${_bl_prefix}/include/SDL2\""
      # Not system headers: emcc puts its own SDL 1 headers on the system path,
      # and <SDL.h> must find these first.
      echo "    SYSTEM FALSE)"
      echo "  add_library($target INTERFACE IMPORTED)"
      echo "  set_target_properties($target PROPERTIES INTERFACE_LINK_LIBRARIES $target-static)"
      echo "endif()"
    done
    printf '%s\n' "$extra"
    echo "set(${name}_FOUND TRUE)"
  } >"$dir/${name}Config.cmake"
  cat >"$dir/${name}ConfigVersion.cmake" <<VER
set(PACKAGE_VERSION "$version")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
  if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
  endif()
endif()
VER
}

# upstream_version 2.26.5+dfsg-1 -> 2.26.5
upstream_version() { echo "$1" | sed -E 's/^[0-9]+://; s/[+~-].*$//'; }

build_sdl2() {
  local s=$1 v=$2
  local dirs="src src/atomic src/audio src/cpuinfo src/dynapi src/events src/file src/haptic
    src/joystick src/joystick/virtual src/libm src/locale src/misc src/power src/render
    src/render/software src/render/opengles2 src/sensor src/stdlib src/thread src/timer
    src/video src/video/yuv2rgb
    src/audio/emscripten src/audio/dummy src/audio/disk src/video/emscripten src/video/dummy
    src/joystick/emscripten src/haptic/dummy src/sensor/dummy src/power/emscripten
    src/filesystem/emscripten src/locale/emscripten src/misc/emscripten src/loadso/dlopen
    src/thread/generic src/timer/unix"
  local srcs=() d
  for d in $dirs; do srcs+=("$s/$d"/*.c); done
  compile_static SDL2 "$PREFIX/lib/libSDL2.a" "-I$s/include -I$s/src" "${srcs[@]}"
  mkdir -p "$PREFIX/include/SDL2"
  find "$s/include" -maxdepth 1 -name '*.h' -exec cp {} "$PREFIX/include/SDL2/" \;
  # Browsers only start audio after a gesture; SDL's audio needs these runtime
  # helpers kept at link time, or it fails once the game opens the device. They
  # are named in a file: CMake mangles a "$" in a link option.
  cmake_config SDL2 "$(upstream_version "$v")" "SDL2::SDL2=libSDL2.a" '
if(NOT TARGET SDL2::SDL2main)
  add_library(SDL2::SDL2main INTERFACE IMPORTED)
endif()
set_property(TARGET SDL2::SDL2-static APPEND PROPERTY INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_bl_prefix}/lib/cmake/SDL2/library-functions.txt")
set(SDL2_INCLUDE_DIRS "${_bl_prefix}/include/SDL2")
set(SDL2_LIBRARIES SDL2::SDL2)'
  printf '%s\n' '$autoResumeAudioContext' '$dynCall' >"$PREFIX/lib/cmake/SDL2/library-functions.txt"
}

# PNG and JPEG through the bundled stb_image, SVG through the bundled nanosvg.
build_sdl2_image() {
  local s=$1 v=$2
  compile_static SDL2_image "$PREFIX/lib/libSDL2_image.a" \
    "-I$PREFIX/include/SDL2 -I$s -DUSE_STBIMAGE -DLOAD_BMP -DLOAD_PNG -DLOAD_JPG -DLOAD_SVG -DLOAD_GIF -DLOAD_QOI -DLOAD_TGA" \
    "$s"/IMG.c "$s"/IMG_*.c
  cp "$s/SDL_image.h" "$PREFIX/include/SDL2/"
  cmake_config SDL2_image "$(upstream_version "$v")" "SDL2_image::SDL2_image=libSDL2_image.a" \
    'set_property(TARGET SDL2_image::SDL2_image-static APPEND PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2)'
}

# Without HarfBuzz: FreeType alone lays out Japanese text (no complex shaping needed).
build_sdl2_ttf() {
  local s=$1 v=$2
  compile_static SDL2_ttf "$PREFIX/lib/libSDL2_ttf.a" \
    "-I$PREFIX/include/SDL2 -I$PREFIX/include/freetype2 -DTTF_USE_HARFBUZZ=0" "$s/SDL_ttf.c"
  cp "$s/SDL_ttf.h" "$PREFIX/include/SDL2/"
  cmake_config SDL2_ttf "$(upstream_version "$v")" "SDL2_ttf::SDL2_ttf=libSDL2_ttf.a" '
if(NOT TARGET bl_web_freetype)
  add_library(bl_web_freetype STATIC IMPORTED)
  set_target_properties(bl_web_freetype PROPERTIES IMPORTED_LOCATION "${_bl_prefix}/lib/libfreetype.a")
endif()
set_property(TARGET SDL2_ttf::SDL2_ttf-static APPEND PROPERTY INTERFACE_LINK_LIBRARIES bl_web_freetype SDL2::SDL2)'
}

# WAV, Ogg Vorbis (stb_vorbis), FLAC and MP3 (dr_libs): all bundled decoders.
build_sdl2_mixer() {
  local s=$1 v=$2
  compile_static SDL2_mixer "$PREFIX/lib/libSDL2_mixer.a" \
    "-I$PREFIX/include/SDL2 -I$s/include -I$s/src -I$s/src/codecs -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -DMUSIC_FLAC_DRFLAC -DMUSIC_MP3_DRMP3" \
    "$s"/src/*.c "$s"/src/codecs/*.c
  cp "$s/include/SDL_mixer.h" "$PREFIX/include/SDL2/"
  cmake_config SDL2_mixer "$(upstream_version "$v")" "SDL2_mixer::SDL2_mixer=libSDL2_mixer.a" \
    'set_property(TARGET SDL2_mixer::SDL2_mixer-static APPEND PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2)'
}

# cmake_lib NAME SOURCE [cmake options...]: configures, builds and installs a
# CMake project with emcmake into the prefix.
cmake_lib() {
  local name=$1 s=$2
  shift 2
  rm -rf "$WORK/$name"
  emcmake cmake -S "$s" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$DEP_CFLAGS" -DCMAKE_CXX_FLAGS_RELEASE="$DEP_CFLAGS" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$WORK/$name.log" 2>&1 ||
    { tail -n 40 "$WORK/$name.log" >&2; die "$name failed to configure"; }
  cmake --build "$WORK/$name" -j"$JOBS" >>"$WORK/$name.log" 2>&1 &&
    cmake --install "$WORK/$name" >>"$WORK/$name.log" 2>&1 ||
    { tail -n 40 "$WORK/$name.log" >&2; die "$name failed to build"; }
}

build_freetype() {
  cmake_lib freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_box2d() {
  cmake_lib box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# libcrypto only (the save cipher needs AES, PBKDF2 and Base64); FindOpenSSL
# finds it through OPENSSL_ROOT_DIR or the prefix on CMAKE_FIND_ROOT_PATH.
build_openssl() {
  local s=$1 b=$WORK/openssl
  rm -rf "$b"
  mkdir -p "$b"
  (cd "$b" && CC=emcc AR=emar RANLIB=emranlib CFLAGS="$DEP_CFLAGS" perl "$s/Configure" linux-generic32 \
      no-asm no-threads no-shared no-dso no-engine no-sock no-ui-console no-afalgeng no-async \
      no-secure-memory no-tests --prefix="$PREFIX" --libdir=lib \
      >"$b.log" 2>&1 &&
    make -j"$JOBS" build_generated >>"$b.log" 2>&1 &&
    make -j"$JOBS" libcrypto.a >>"$b.log" 2>&1) ||
    { tail -n 40 "$b.log" >&2; die "OpenSSL failed to build"; }
  mkdir -p "$PREFIX/include/openssl"
  cp "$s"/include/openssl/*.h "$b"/include/openssl/*.h "$PREFIX/include/openssl/"
  cp "$b/libcrypto.a" "$PREFIX/lib/"
}

# Header-only: the machine's own Debian package is the source.
build_nlohmann_json() {
  local v=$2
  rm -rf "$PREFIX/include/nlohmann"
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  local dir=$PREFIX/lib/cmake/nlohmann_json
  mkdir -p "$dir"
  cat >"$dir/nlohmann_jsonConfig.cmake" <<'CFG'
# Written by tools/web/build-deps.sh for the browser build.
get_filename_component(_bl_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_bl_prefix}/include")
endif()
set(nlohmann_json_FOUND TRUE)
CFG
  echo "set(PACKAGE_VERSION \"$(upstream_version "$v")\")" >"$dir/nlohmann_jsonConfigVersion.cmake"
  echo 'set(PACKAGE_VERSION_COMPATIBLE TRUE)' >>"$dir/nlohmann_jsonConfigVersion.cmake"
}

# --- the libraries, in build order ---------------------------------------------

# name  source-package  builder  libraries it builds on  file that proves it is installed
LIBRARIES=(
  "SDL2        libsdl2        build_sdl2        -                 lib/libSDL2.a"
  "freetype    freetype       build_freetype    -                 lib/libfreetype.a"
  "SDL2_image  libsdl2-image  build_sdl2_image  SDL2              lib/libSDL2_image.a"
  "SDL2_ttf    libsdl2-ttf    build_sdl2_ttf    SDL2,freetype     lib/libSDL2_ttf.a"
  "SDL2_mixer  libsdl2-mixer  build_sdl2_mixer  SDL2              lib/libSDL2_mixer.a"
  "box2d       box2d          build_box2d       -                 lib/libbox2d.a"
  "openssl     openssl        build_openssl     -                 lib/libcrypto.a"
  "nlohmann    nlohmann-json3 build_nlohmann_json -               include/nlohmann/json.hpp"
)

# What a library's build depends on: source version, recipe, compiler, flags,
# and the keys of the libraries it builds on.
library_key() {
  local name=$1 version=$2 builder=$3 deps=$4 d
  {
    echo "$name $version"
    dpkg-query -W -f='${Version}\n' emscripten
    echo "$DEP_CFLAGS"
    declare -f "$builder"
    # ... and the helpers it calls.
    local helper
    for helper in compile_static cmake_config cmake_lib upstream_version; do
      declare -f "$builder" | grep -qw "$helper" && declare -f "$helper"
    done
    for d in ${deps//,/ }; do [ "$d" = - ] || cat "$STAMPS/$d"; done
  } | sha256sum | cut -c1-16
}

main() {
  [ "${1:-}" = "--print-prefix" ] && { echo "$PREFIX"; return 0; }
  local start=$SECONDS
  install_toolchain
  mkdir -p "$PREFIX/lib" "$PREFIX/include" "$SRC" "$WORK" "$STAMPS"
  local entry name pkg builder deps proof version key dir built=0 pkgs=()
  for entry in "${LIBRARIES[@]}"; do
    read -r name pkg builder deps proof <<<"$entry"
    [ "$pkg" = nlohmann-json3 ] || pkgs+=("$pkg")
  done
  resolve_versions "${pkgs[@]}"
  for entry in "${LIBRARIES[@]}"; do
    read -r name pkg builder deps proof <<<"$entry"
    if [ "$pkg" = nlohmann-json3 ]; then
      version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
    else
      version=${SOURCE_VERSION[$pkg]}
    fi
    key="$version $(library_key "$name" "$version" "$builder" "$deps")"
    if [ -z "${BRAINLAB_WEB_FORCE:-}" ] && [ -f "$PREFIX/$proof" ] &&
       [ "$(cat "$STAMPS/$name" 2>/dev/null)" = "$key" ]; then
      continue
    fi
    rm -f "$STAMPS/$name"
    dir=
    [ "$pkg" = nlohmann-json3 ] || dir=$(fetch_source "$pkg" "$version")
    log "building $name from ${dir:+$(basename "$dir")}${dir:-$pkg $version}"
    local t0=$SECONDS
    "$builder" "$dir" "$version"
    echo "$key" >"$STAMPS/$name"
    log "built $name in $((SECONDS - t0)) s"
    built=$((built + 1))
  done
  log "prefix ready ($built built, $((SECONDS - start)) s): $PREFIX"
  echo "$PREFIX"
}

# Sourcing the script gives its functions; running it builds.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  main "$@"
fi
