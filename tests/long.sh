#!/bin/sh
# long.sh monkey|kills|fuzz: builds and runs the long form of a check of which ./test.sh runs a short one.
set -eu
cd "$(dirname "$0")/.."

build() {
  tools/install-packages.sh test
  cmake --preset "$1" >/dev/null
  cmake --build --parallel "$(tools/build-jobs.sh)" --preset "$1" --target "$2"
}

case "${1:-}" in
  monkey)
    build checked playtest
    seq 0 455 | xargs -n 1 -P "$(nproc)" tests/programs/monkey.sh build/checked/bin/playtest 2200
    ;;
  kills)
    build checked app_tests
    HURLBOLT_KILLS=1000 build/checked/bin/app_tests --gtest_filter='*AKillWhileSaving*:UnwritableHome*'
    ;;
  fuzz)
    build fuzz fuzzers
    tests/fuzz/run.sh 600
    ;;
  *) echo "usage: $0 monkey|kills|fuzz" >&2; exit 2 ;;
esac
