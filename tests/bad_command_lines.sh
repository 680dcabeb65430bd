#!/usr/bin/env bash
# Command lines and scripts the game must refuse with exit status 2, at once,
# leaving no log file behind; and the odd but good ones it must run.
#   bad_command_lines.sh BRAINLAB
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

printf 'wait inf\n' >"$work/wait-inf.txt"
printf 'drag 0 0 1 1 inf\n' >"$work/drag-inf.txt"
printf 'click Button_Talk inf\n' >"$work/click-inf.txt"
printf 'wait 1e30\n' >"$work/wait-huge.txt"
printf 'wait 0.1\nwait 0.1\0quit\n' >"$work/nul.txt"
printf '\xef\xbb\xbfwait 0.1\nquit\n' >"$work/bom.txt"
mkdir "$work/folder"

# expect STATUS WHAT ARGS...: runs with a log file and a data folder of its own.
expect() {
  local status=$1 what=$2
  shift 2
  local log="$work/log-$RANDOM.txt"
  timeout 60 "$bin" --headless --data-dir "$work/data" --log "$log" "$@" >/dev/null 2>"$work/err.txt"
  local got=$?
  if [ "$got" -ne "$status" ]; then
    echo "FAIL: $what: exit $got, expected $status ($(head -c 200 "$work/err.txt"))"
    failures=$((failures + 1))
  elif [ "$status" -eq 2 ] && [ -e "$log" ]; then
    echo "FAIL: $what: a refused run left its log file behind"
    failures=$((failures + 1))
  elif [ "$status" -eq 0 ] && [ "$(stat -c %a "$log")" != 600 ]; then
    echo "FAIL: $what: the log file is readable by others ($(stat -c %a "$log"))"
    failures=$((failures + 1))
  fi
}

expect 2 "a folder as the script" --script "$work/folder"
expect 2 "the current folder as the script" --script .
expect 2 "a script that cannot be found" --script "$work/none.txt"
expect 2 "--fixed-dt inf" --fixed-dt inf
expect 2 "--fixed-dt nan" --fixed-dt nan
expect 2 "--fixed-dt 1e-40" --fixed-dt 1e-40
expect 2 "--fixed-dt 1e-7" --fixed-dt 1e-7
expect 2 "--quit-after inf" --quit-after inf
expect 2 "a bad --fake-clock" --fake-clock 2026-13-40T99:00:00+09:00
expect 2 "wait inf" --script "$work/wait-inf.txt"
expect 2 "drag ... inf" --script "$work/drag-inf.txt"
expect 2 "click X inf" --script "$work/click-inf.txt"
expect 2 "a wait of 1e30 seconds" --script "$work/wait-huge.txt"
expect 2 "a NUL byte in a line" --script "$work/nul.txt"
expect 0 "a script that begins with a byte order mark" --script "$work/bom.txt"

[ "$failures" -eq 0 ] && echo "all command lines handled"
exit $((failures > 0))
