#!/bin/sh
# The game in a real window, on the X display that it is given: a key closes a message box, the console takes
# commands, the layouts follow the window's size, and the game saves when it is told to end.
. "$(dirname "$0")/windowed.sh"
# The display's and the driver's libraries keep memory that is not the game's to free.
export ASAN_OPTIONS=detect_leaks=0

enter() {
  xdotool type "$1"
  xdotool key Return
}

mkdir "$home"
echo damaged >"$home/Progress.DAT"
start_game 'Message box'
xdotool key space
await 'Gained focus'

xdotool key grave type 'Probe 42'
xdotool key Return
await 'Probe = "42"' enter Probe

xdotool windowsize --sync "$window" 600 400
await 'VirtualRTx = "960"' enter VirtualRTx

end_game
