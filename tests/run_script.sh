#!/usr/bin/env bash
# Runs the game headless with a script in a fresh data folder and checks the
# exit status and, optionally, log lines and files the script must produce.
#   run_script.sh BINARY SCRIPT STATUS [--size WxH] [--expect-log TEXT]... [--expect-file NAME]...
#                 [--reject-log TEXT]... [--expect-text NAME TEXT]... [--seed N] [--fake-clock ISO] [--plant FILE]
# Files named in the script as out/NAME are written into the test's own folder.
# --plant starts the game from a store holding the records of FILE (a JSON
# file beside the script, in the form `dump` writes), written by the
# plant_store tool that $PLANT_STORE names.
set -u
bin=$1 script=$2 want=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=720x1280 seed=1 clock=2026-12-23T10:00:00+09:00
expect_logs=() reject_logs=() expect_files=() expect_texts=() plant=
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --fake-clock) clock=$2; shift 2 ;;
    --expect-log) expect_logs+=("$2"); shift 2 ;;
    --reject-log) reject_logs+=("$2"); shift 2 ;;
    --expect-file) expect_files+=("$2"); shift 2 ;;
    --expect-text) expect_texts+=("$2" "$3"); shift 3 ;;
    --plant) plant=$(dirname "$script")/$2; shift 2 ;;
    *) echo "run_script.sh: unknown argument $1" >&2; exit 64 ;;
  esac
done
mkdir -p "$work/data" "$work/out"
if [ -n "$plant" ]; then
  "${PLANT_STORE:?PLANT_STORE names the plant_store tool}" "$work/data" "$plant" || { echo "could not plant $plant" >&2; exit 1; }
fi
cd "$work"
"$bin" --headless --size "$size" --seed "$seed" --fake-clock "$clock" --data-dir "$work/data" \
  --script "$script" --log "$work/log.txt" 2>"$work/stderr.txt"
got=$?
fail=0
if [ "$got" != "$want" ]; then
  echo "exit status $got, expected $want" >&2
  fail=1
fi
for t in "${expect_logs[@]}"; do
  grep -qF -- "$t" "$work/stderr.txt" || { echo "missing log line containing: $t" >&2; fail=1; }
done
for t in "${reject_logs[@]}"; do
  grep -qF -- "$t" "$work/stderr.txt" && { echo "unexpected log line containing: $t" >&2; fail=1; }
done
for f in "${expect_files[@]}"; do
  [ -s "$work/out/$f" ] || { echo "missing output file out/$f" >&2; fail=1; }
done
for ((i = 0; i < ${#expect_texts[@]}; i += 2)); do
  f=${expect_texts[i]} t=${expect_texts[i+1]}
  grep -qF -- "$t" "$work/out/$f" 2>/dev/null || { echo "out/$f does not contain: $t" >&2; fail=1; }
done
if [ $fail -ne 0 ]; then
  echo "---- last log lines ----" >&2
  tail -40 "$work/stderr.txt" >&2
fi
exit $fail
