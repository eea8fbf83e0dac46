#!/bin/sh
# run.sh SECONDS [FUZZER...]: runs each fuzzer, by default all of them side by side, for that long.
# Logs, findings and the inputs worth keeping go to build/fuzz/runs/; a later run goes on from them.
set -eu
cd "$(dirname "$0")/../.."
seconds=$1
shift
[ $# -gt 0 ] || set -- table savegame settings reply lan layout level

if [ $# -gt 1 ]; then
  printf '%s\n' "$@" | xargs -n 1 -P "$(nproc)" tests/fuzz/run.sh "$seconds"
  exit
fi

name=$1
work=build/fuzz/runs/$name
mkdir -p "$work/corpus"
[ ! -d "tests/fuzz/seeds/$name" ] || cp "tests/fuzz/seeds/$name"/* "$work/corpus"
case $name in
  settings) cp data/Scripts/*.cfg "$work/corpus" ;;
  layout) find data/Menu -name '*.rvMenu' -exec cp -f {} "$work/corpus" \; ;;
  level)
    # Without the theme's scenery they load many times faster, and this build makes no sounds.
    for level in data/Levels/Stunt*.xml; do
      sed 's/<theme /&scenery="false" /; s/ sound="[^"]*"//' "$level" >"$work/corpus/${level##*/}"
    done
    ;;
esac

# The player's files are synced to the disk at each save, which memory does faster.
[ ! -w /dev/shm ] || export TMPDIR=/dev/shm
symbols=external_symbolizer_path=$(command -v llvm-symbolizer || command -v addr2line)
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=8:$symbols" UBSAN_OPTIONS="print_stacktrace=1:$symbols"
# Leaks are looked for only once, at the end.
if "build/fuzz/bin/fuzz_$name" -max_total_time="$seconds" -max_len=8192 -len_control=0 -timeout=60 \
  -detect_leaks=0 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
  echo "fuzz_$name: $(grep '^Done' "$work/log"), and nothing found."
else
  grep -v '^#[0-9]' "$work/log" | tail -n 100 | cut -c 1-300
  echo "FAILED: fuzz_$name; its log is $work/log"
  exit 1
fi
