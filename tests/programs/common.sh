# Shared by the scripts here, each of which takes the program under test as its argument.
set -eu

# The programs get nothing of the caller's environment but the search path and the display that they are given,
# so no setting of SDL, Mesa, ALSA, the locale or the sanitizers, and no temporary folder, that one may have set.
for name in $(env | sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)=.*/\1/p'); do
  case $name in
    PATH | DISPLAY | XAUTHORITY) ;;
    *) command unset "$name" 2>/dev/null || true ;;
  esac
done
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A home of their own, so that no settings file there counts; Mesa finds its shader cache from the account
# rather than from HOME, so that is turned off.
export HOME="$scratch" XDG_DATA_HOME="$scratch" MESA_SHADER_CACHE_DISABLE=true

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
