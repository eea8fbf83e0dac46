# Shared by run.sh and gate.sh, which run from the root of the tree.
set -eu

# seed FUZZER FOLDER: puts into the folder what that fuzzer starts from: every input it has ever found, which is
# kept in tests/fuzz/seeds/FUZZER/, and the game's own files of its kind.
seed() {
  mkdir -p "$2"
  [ ! -d "tests/fuzz/seeds/$1" ] || cp "tests/fuzz/seeds/$1"/* "$2"
  case $1 in
    settings) cp data/Scripts/*.cfg "$2" ;;
    # Two folders may hold layouts of the same name, so each copy is named after its path.
    layout)
      find data/Menu -name '*.rvMenu' | sort | while read -r layout; do
        cp "$layout" "$2/$(echo "${layout#data/Menu/}" | tr / _)"
      done
      ;;
    level)
      # Without the theme's scenery they load many times faster, and this build makes no sounds.
      for level in data/Levels/Stunt*.xml; do
        sed 's/<theme /&scenery="false" /; s/ sound="[^"]*"//' "$level" >"$2/${level##*/}"
      done
      ;;
  esac
}

# The player's files are synced to the disk at each save, which memory does faster.
[ ! -w /dev/shm ] || export TMPDIR=/dev/shm
symbols=external_symbolizer_path=$(command -v llvm-symbolizer || command -v addr2line)
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=8:$symbols" UBSAN_OPTIONS="print_stacktrace=1:$symbols"
fuzzers="table savegame settings reply lan layout level"
