#!/bin/sh
# compile.sh COMPILER ARGUMENT...: the fuzz build's compiler launcher. It names the tree's files by paths relative
# to the build folder, so that the fuzzers come out the same wherever the tree stands: the sanitizers write the
# path of every source into the program, and the fuzzers' path through an input follows where things lie in it.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
relative=$(realpath --relative-to=. "$root")

for argument; do
  shift
  # Each mention of the tree, wherever it stands in the argument, as in -I/tree/src or -DDATA="/tree/data".
  rest=$argument
  argument=""
  while [ "${rest#*"$root"}" != "$rest" ]; do
    argument=$argument${rest%%"$root"*}$relative
    rest=${rest#*"$root"}
  done
  set -- "$@" "$argument$rest"
done

# The debug information names the build folder relative to the tree as well, so that a report of a finding
# points at the sources from the tree's root.
set -- "$@" "-fdebug-compilation-dir=$(realpath --relative-to="$root" .)"

if command -v ccache >/dev/null; then
  exec ccache "$@"
fi
exec "$@"
