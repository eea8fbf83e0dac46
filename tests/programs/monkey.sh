#!/bin/sh
# monkey.sh PLAYTEST STEPS ROUND...: lets the monkey play those rounds, each of STEPS steps and the ways out.
# A round's number is its seed, and picks its screen, platform and wallet: 456 in a row try every combination.
. "$(dirname "$0")/common.sh"
export ASAN_OPTIONS=handle_abort=1:quarantine_size_mb=64 UBSAN_OPTIONS=print_stacktrace=1
steps=$2
shift 2
screens=$("$program" --screens)
screen_count=$(echo "$screens" | wc -l)
stunts=$(cd "$(dirname "$0")/../../data/Levels" && ls Stunt*.xml | sed 's/\.xml$//')

# pick N WORD...: word number N, counted round and round.
pick() {
  shift $((1 + $1 % ($# - 1)))
  echo "$1"
}

script() {
  echo "until IntroMenu"
  echo "coins $(pick $((screen + lap / 4)) 0 20000 2147483647)"
  [ $((round % 5)) -lt 3 ] || echo "console UnlockAll"
  echo "open $first"
  echo "monkey $((steps - steps / 3))"
  # No way leads to these screens. The first has none out either, and the others need a Back key, which IOS lacks.
  case "$first $platform" in
    FacebookTest\ * | Extras[MSA]*\ IOS | ShopItemScreen\ IOS | SinglePlay\ IOS | CareerSettings\ IOS) ;;
    *) echo "wayout" ;;
  esac
  echo "console StartStunt(\"$(pick "$round" $stunts)\")"
  echo "monkey $((steps / 3))"
  echo "wayout"
  # A reward may still be on its way.
  echo "wait 2"
  echo "coins 77"
  echo "restart"
  echo "expect coins 77"
}

failures=0
for round in "$@"; do
  screen=$((round % screen_count)) lap=$((round / screen_count))
  first=$(pick "$screen" $screens)
  platform=$(pick $((screen + lap)) Win32 Android IOS 3DS)
  options="--seed $round --platform $platform --size $(pick $((round / 3)) 1024x576 960x640 400x240 2560x1080 600x900)"
  if ! script | "$program" $options - >"$scratch/output" 2>&1; then
    failures=$((failures + 1))
    tail -n 60 "$scratch/output"
    printf 'Round %s failed: playtest %s, with the script\n%s\n' "$round" "$options" "$(script)"
  fi
done
[ "$failures" -eq 0 ] || fail "$failures rounds"
echo "Went well: $*"
