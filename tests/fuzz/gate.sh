#!/bin/sh
# gate.sh [FUZZER...]: the fuzzers as ./test.sh runs them, by default all of them side by side. Each first replays
# every input that it starts from, then fuzzes from them for a fixed count of runs and from a fixed seed, so that one
# commit gets one verdict on any machine, however fast or busy it is. Logs and findings go to build/fuzz/gate/.
cd "$(dirname "$0")/../.."
. tests/fuzz/common.sh
export LC_ALL=C
[ $# -gt 0 ] || set -- $fuzzers

if [ $# -gt 1 ]; then
  # Each is a process of its own, whose path does not depend on the others. They report in a fixed order.
  mkdir -p build/fuzz/gate
  status=0
  printf '%s\n' "$@" | xargs -n 1 -P $# sh -c 'tests/fuzz/gate.sh "$1" >"build/fuzz/gate/$1.txt" 2>&1' - ||
    status=$?
  for name in "$@"; do
    cat "build/fuzz/gate/$name.txt"
  done
  exit "$status"
fi

name=$1
# About a minute each on an idle machine.
case $name in
  table) runs=400000 ;;
  savegame) runs=8000 ;;
  settings) runs=50000 ;;
  reply) runs=400000 ;;
  lan) runs=30000 ;;
  layout) runs=8000 ;;
  level) runs=4000 ;;
  *) echo "no fuzzer named $name" >&2; exit 2 ;;
esac
seed=1
work=build/fuzz/gate/$name
rm -rf "$work"
seed "$name" "$work/inputs"
set -- "$work"/inputs/*
[ -e "$1" ] || set --
inputs=$#

# The path through an input follows where memory lies, and so every allocation that comes before it, the game's
# and its libraries'. So each fuzzer sees the same wherever the tree stands and whatever the machine holds:
# - memory laid out without randomness (setarch -R), and no threads of the GL driver;
# - none of the caller's environment, and no cache of the GL driver;
# - a home and a temporary folder of its own, which start empty, and the game's data, all named by paths
#   relative to the tree;
# - the program itself in a folder of fixed length, called by its bare name, since both its path and the
#   length of that path reach the allocator through the sanitizers and the GL driver.
# The temporary folder lies in memory where it can, since the player's files are synced at each save.
program=$(mktemp -d /tmp/hurlbolt-gate-XXXXXX)
memory=""
trap 'rm -rf "$program" $memory' EXIT
cp "build/fuzz/bin/fuzz_$name" "$program/"
mkdir -p "$work/home"
if [ -w /dev/shm ] && memory=$(mktemp -d /dev/shm/hurlbolt-gate-XXXXXX); then
  ln -s "$memory" "$work/tmp"
else
  mkdir "$work/tmp"
fi
data=data
[ ! -d build/fuzz/data ] || data=data:build/fuzz/data
randomness=""
! setarch -R true 2>/dev/null || randomness="setarch -R"
fuzzer() {
  env -i PATH="$program:/usr/bin:/bin" LC_ALL=C HOME="$work/home" TMPDIR="$work/tmp" FUZZ_SCRATCH="$work/tmp" \
    FUZZ_DATA="$data" ASAN_OPTIONS="$ASAN_OPTIONS" UBSAN_OPTIONS="$UBSAN_OPTIONS" LP_NUM_THREADS=0 \
    MESA_SHADER_CACHE_DISABLE=true $randomness "fuzz_$name" "$@"
}

# failed LOG WHAT: tells of a finding and ends.
failed() {
  grep -v '^#[0-9]' "$work/$1" | tail -n 100 | cut -c 1-300
  echo "FAILED: fuzz_$name; its log is $work/$1. $2"
  exit 1
}

# Each input whole, as the game reads it. Leaks are looked for only once, at the end.
[ "$inputs" -eq 0 ] || fuzzer -timeout=60 -detect_leaks=0 -artifact_prefix="$work/" "$@" >"$work/replay.log" 2>&1 ||
  failed replay.log "The input that it ran last fails; tests/fuzz/seeds/ and data/ hold it."

# libFuzzer takes the files of one folder in the order that the file system lists them, and the folders in the
# order given: a folder for each file makes the start the same everywhere. New inputs go to the first folder. No
# limit of time may change the path: -timeout only ends it. Nor may the log: it names no newly reached function,
# since the symbolizer's answer, which names the sources, takes memory in the fuzzer.
mkdir "$work/corpus"
number=0
for input in "$@"; do
  number=$((number + 1))
  mkdir -p "$work/start/$number"
  mv "$input" "$work/start/$number/"
  set -- "$@" "$work/start/$number"
  shift
done
fuzzer -seed=$seed -runs=$runs -max_len=8192 -len_control=0 -reload=0 -timeout=60 -detect_leaks=0 -print_funcs=0 \
  -artifact_prefix="$work/" "$work/corpus" "$@" >"$work/log" 2>&1 ||
  failed log "What it found is in $work/: mend it, and keep the input in tests/fuzz/seeds/$name/."
reached=$(sed -n "s/^#\([0-9]*\)[[:space:]]*DONE[[:space:]]*cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\).*/\1/p" \
  "$work/log")
[ "$reached" = "$runs" ] || failed log "It ended after ${reached:-no} runs."
details=$(sed -n "s/^#[0-9]*[[:space:]]*DONE[[:space:]]*cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\).*/coverage \1, features \2, corpus \3/p" "$work/log")
[ "$inputs" -eq 1 ] && replayed="1 input" || replayed="$inputs inputs"
echo "fuzz_$name: $replayed replayed, then $runs runs from seed $seed ($details), and nothing found."
