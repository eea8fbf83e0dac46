# Shared by the scripts here, each of which takes the program under test as its argument.
set -eu
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch"

fail() {
  echo "FAILED: $*"
  exit 1
}

# check STATUS PATTERN COMMAND...: the command exits with STATUS, and its last line of output matches PATTERN.
check() {
  expected=$1 pattern=$2
  shift 2
  status=0
  "$@" >"$scratch/output" 2>&1 || status=$?
  last=$(tail -n 1 "$scratch/output")
  [ "$status" -eq "$expected" ] || fail "$* exited with $status, not $expected: $last"
  echo "$last" | grep -q -- "$pattern" || fail "$* ended with: $last"
}
