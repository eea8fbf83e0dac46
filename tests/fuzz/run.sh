#!/bin/sh
# run.sh SECONDS [FUZZER...]: runs each fuzzer, by default all of them side by side, for that long, each time from
# a new random start. Logs, findings and the inputs worth keeping go to build/fuzz/runs/; a later run goes on from
# them.
cd "$(dirname "$0")/../.."
. tests/fuzz/common.sh
seconds=$1
shift
[ $# -gt 0 ] || set -- $fuzzers

if [ $# -gt 1 ]; then
  printf '%s\n' "$@" | xargs -n 1 -P "$(nproc)" tests/fuzz/run.sh "$seconds"
  exit
fi

name=$1
work=build/fuzz/runs/$name
seed "$name" "$work/corpus"

# Leaks are looked for only once, at the end.
if "build/fuzz/bin/fuzz_$name" -max_total_time="$seconds" -max_len=8192 -len_control=0 -timeout=60 \
  -detect_leaks=0 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
  echo "fuzz_$name: $(grep '^Done' "$work/log"), and nothing found."
else
  grep -v '^#[0-9]' "$work/log" | tail -n 100 | cut -c 1-300
  echo "FAILED: fuzz_$name; its log is $work/log"
  exit 1
fi
