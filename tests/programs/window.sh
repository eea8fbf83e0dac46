#!/bin/sh
# The game in a real window, on the X display that it is given: a key closes a message box, the console takes
# commands, the layouts follow the window's size, and the game saves when it is told to end.
. "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy
# The display's and the driver's libraries keep memory that is not the game's to free.
export ASAN_OPTIONS=detect_leaks=0
home="$scratch/hurlbolt"

# await TEXT [LINE]: waits for a log line, entering LINE in the console meanwhile.
await() {
  for _ in $(seq 600); do
    grep -qs -- "$1" "$home/Console.txt" && return
    kill -0 "$game" || fail "the game ended before it logged $1"
    if [ $# -eq 2 ]; then
      xdotool type "$2"
      xdotool key Return
    fi
    sleep 0.1
  done
  kill "$game"
  fail "the game never logged $1"
}

mkdir "$home"
echo damaged >"$home/Progress.DAT"
"$program" &
game=$!
await 'Message box'
window=$(xdotool search --pid "$game" --onlyvisible)
xdotool windowfocus --sync "$window"
xdotool key space
await 'Gained focus'

xdotool key grave type 'Probe 42'
xdotool key Return
await 'Probe = "42"' Probe

xdotool windowsize --sync "$window" 600 400
await 'VirtualRTx = "960"' VirtualRTx

rm -f "$home/Progress.DAT"
kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly on SIGTERM"
[ -s "$home/Progress.DAT" ] || fail "the game did not save as it ended"
