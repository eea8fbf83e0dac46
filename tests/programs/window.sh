#!/bin/sh
# The game in a real window, on the X display that it is given: keys reach it, and it saves when told to end.
. "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy
# The display's and the driver's libraries keep memory that is not the game's to free.
export ASAN_OPTIONS=detect_leaks=0
home="$scratch/hurlbolt"

# await TEXT: waits for a log line.
await() {
  for _ in $(seq 1200); do
    grep -qs -- "$1" "$home/Console.txt" && return
    kill -0 "$game" || fail "the game ended before it logged $1"
    sleep 0.1
  done
  kill "$game"
  fail "the game never logged $1"
}

"$program" &
game=$!
await 'Called preparemenu'
window=$(xdotool search --pid "$game" --onlyvisible)
xdotool windowfocus --sync "$window"
await 'Gained focus'

xdotool key grave type 'Probe 42'
xdotool key Return type 'Probe'
xdotool key Return
await 'Probe = "42"'

xdotool windowsize --sync "$window" 600 400
xdotool type 'VirtualRTx'
xdotool key Return
await 'VirtualRTx = "960"'

rm -f "$home/Progress.DAT"
kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly on SIGTERM"
[ -s "$home/Progress.DAT" ] || fail "the game did not save as it ended"
