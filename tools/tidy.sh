#!/bin/sh
# tidy.sh [SOURCE.cpp...]: runs clang-tidy over those sources and their headers, or over all of them.
# A source takes about ten seconds, which is why test.sh leaves this out.
set -eu
cd "$(dirname "$0")/.."

tools/install-packages.sh tidy
cmake --preset release >/dev/null

[ $# -gt 0 ] || set -- $(find src tests tools -name '*.cpp')
# Without the carets, clang also stops counting out the findings that it hides in the system's headers.
printf '%s\n' "$@" |
  xargs -n 1 -P "$(tools/build-jobs.sh)" clang-tidy-16 -p build/release --quiet --extra-arg=-fno-caret-diagnostics
