#!/bin/sh
# Installs what is missing, checks the formatting, and runs every test under the sanitizers.
# Arguments go to ctest: ./test.sh -R Savegame
set -eu
cd "$(dirname "$0")"

tools/install-packages.sh test
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -exec clang-format --dry-run --Werror {} +
cmake --preset checked >/dev/null
cmake --build --preset checked --parallel "$(tools/build-jobs.sh)"
ctest --preset checked --parallel "$(nproc)" --no-tests=error "$@"
