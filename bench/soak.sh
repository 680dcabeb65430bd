#!/usr/bin/env bash
# Soak: the game under AddressSanitizer and UndefinedBehaviorSanitizer, played
# by a seeded random-input script (taps, drags, presses and releases anywhere,
# waits, pauses and resumes) for a given number of game minutes, headless.
# Prints the resident memory every few seconds and, at the end, the sanitizer
# reports, error lines, the exit status and the memory's growth.
#
#   bench/soak.sh MINUTES [SEED] [--size WxH]
#
# Builds build-asan/ (as ./test does) when its game binary is missing. Exit
# status: 0 when the run ended cleanly with no sanitizer report and no error line.
set -uo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?usage: bench/soak.sh MINUTES [SEED] [--size WxH]}
seed=${2:-1}
size=720x1280
[ "${3:-}" = "--size" ] && size=${4:?--size needs WxH}
bin=build-asan/app/brainlab
if [ ! -x "$bin" ]; then
  source tools/setup.sh
  brainlab_build build-asan Debug ON
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')

# The script: random steps until the game minutes are filled.
awk -v seed="$seed" -v total="$seconds" 'BEGIN {
  srand(seed)
  t = 0
  while (t < total) {
    r = rand()
    x = sprintf("%.3f", rand()); y = sprintf("%.3f", rand())
    if (r < 0.45) { print "tap " x " " y; t += 0.04 }
    else if (r < 0.65) { d = sprintf("%.2f", rand() * 0.8); print "drag " x " " y " " sprintf("%.3f", rand()) " " sprintf("%.3f", rand()) " " d; t += d }
    else if (r < 0.72) { print "press " x " " y; w = sprintf("%.2f", rand() * 2); print "wait " w; print "release"; t += w }
    else if (r < 0.74) { print "pause"; print "wait 0.2"; print "resume"; t += 0.2 }
    else { w = sprintf("%.2f", rand() * 1.5); print "wait " w; t += w }
  }
  print "quit"
}' >"$work/script.txt"
echo "soak: $minutes game minutes, seed $seed, $size, $(wc -l <"$work/script.txt") steps"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$work/data"
start=$(date +%s)
"$bin" --headless --size "$size" --seed "$seed" --data-dir "$work/data" --script "$work/script.txt" \
  --quit-after "$((seconds + 5))" 2>"$work/stderr.txt" &
pid=$!
first_rss=
last_rss=
peak_rss=0
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  if [ -n "$rss" ]; then
    [ -z "$first_rss" ] && first_rss=$rss
    last_rss=$rss
    [ "$rss" -gt "$peak_rss" ] && peak_rss=$rss
    printf 'soak: %5ds wall  rss %7.1f MB  log lines %d\n' "$(($(date +%s) - start))" \
      "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$(wc -l <"$work/stderr.txt")"
  fi
  sleep 5
done
wait "$pid"
status=$?
reports=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/stderr.txt")
errors=$(grep -c "^E " "$work/stderr.txt")
echo "soak: exit status $status after $(($(date +%s) - start)) s wall"
echo "soak: sanitizer reports $reports, error lines $errors"
if [ -n "$first_rss" ]; then
  awk -v a="$first_rss" -v b="$last_rss" -v p="$peak_rss" \
    'BEGIN { printf "soak: rss first %.1f MB, last %.1f MB, peak %.1f MB, growth %.1f MB\n", a / 1024, b / 1024, p / 1024, (b - a) / 1024 }'
fi
if [ "$reports" -gt 0 ] || [ "$errors" -gt 0 ]; then
  grep -nE "ERROR: (Address|Leak)Sanitizer|runtime error:|^E " "$work/stderr.txt" | head -20
  grep -A30 -m1 "ERROR: AddressSanitizer" "$work/stderr.txt"
fi
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ] && [ "$errors" -eq 0 ]
