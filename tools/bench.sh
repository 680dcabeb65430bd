#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and runs every one of them,
# printing their figures. Arguments go to each benchmark program, e.g.
#   tools/bench.sh --benchmark_filter=Scene
# Runs headless: SDL's dummy video and audio drivers, no window, no sound.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
dir=build-bench
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAINLAB_SANITIZE=OFF -DBRAINLAB_BENCH=ON >/dev/null
fi
# Only the benchmark programs (and what they need) are built.
mapfile -t targets < <(cmake --build "$dir" --target help | sed -n 's/^\(bench_[A-Za-z0-9_]*\): phony$/\1/p')
if [ ${#targets[@]} -eq 0 ]; then
  echo "no benchmarks found in $dir" >&2
  exit 1
fi
cmake --build "$dir" --target "${targets[@]}" -- -j"${BRAINLAB_JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for t in "${targets[@]}"; do
  exe=$(find "$dir/bench" -type f -executable -name "$t" | head -n 1)
  if [ -z "$exe" ]; then
    echo "$t: not built" >&2
    status=1
    continue
  fi
  echo "== $t"
  "$exe" "$@" || status=1
done
exit $status
