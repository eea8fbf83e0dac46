#!/bin/sh
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -eu
cd "$(dirname "$0")"

tools/install-packages.sh play
cmake --preset release -DHURLBOLT_TESTS=OFF >/dev/null
cmake --build --preset release --target hurlbolt --parallel "$(tools/build-jobs.sh)"
exec build/release/bin/hurlbolt "$@"
