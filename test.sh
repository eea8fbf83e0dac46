#!/bin/sh
# Installs what is missing and checks everything: the formatting, every test under the sanitizers, that every
# stunt can be won, the fuzzers, and the game as it is played, in a real window. See docs/testing.md.
# With arguments it runs only the tests that ctest picks by them: ./test.sh -R Savegame
set -eu
cd "$(dirname "$0")"
# Settings that the caller may happen to have, and that would change which tests run or what they demand.
unset HURLBOLT_KILLS ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS GTEST_FILTER GTEST_REPEAT GTEST_SHUFFLE \
  GTEST_RANDOM_SEED GTEST_ALSO_RUN_DISABLED_TESTS GTEST_BREAK_ON_FAILURE GTEST_FAIL_FAST

build() {
  cmake --build --parallel "$(tools/build-jobs.sh)" --preset "$@"
}

tools/install-packages.sh test
find cmake src tests tools \( -name '*.h' -o -name '*.cpp' \) -exec clang-format --dry-run --Werror {} +

cmake --preset checked >/dev/null
build checked
ctest --preset checked --parallel "$(nproc)" --no-tests=error "$@"
[ $# -eq 0 ] || exit 0

cmake --preset fuzz >/dev/null
build fuzz
tests/fuzz/gate.sh

cmake --preset release >/dev/null
build release --target balance hurlbolt
build/release/bin/balance --gold
build/release/bin/balance --cars

# The installed copy, to show that it needs nothing from this tree.
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build/release --prefix "$prefix" >/dev/null
xvfb-run -a tests/programs/first_stunt.sh "$prefix/bin/hurlbolt"

# What the desktop lists: the entry, its icon in the theme, and the description, with nothing to remark on.
for entry in "$prefix"/share/applications/*.desktop; do
  remarks=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$remarks" ] || { echo "$remarks"; exit 1; }
  program=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$prefix/bin/$program" ] || { echo "$entry starts $program, which is not installed"; exit 1; }
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -s "$prefix/share/icons/hicolor/$size/apps/$icon.png" ] || { echo "$icon has no $size icon"; exit 1; }
  done
  [ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "$icon has no scalable icon"; exit 1; }
done
remarks=$(appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml 2>&1) || true
echo "$remarks" | grep -q 'successful\.$' || { echo "$remarks"; exit 1; }
