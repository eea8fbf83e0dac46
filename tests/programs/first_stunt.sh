#!/bin/sh
# A new player's first minute, with real keys and clicks: from the splash to a finished stunt.
. "$(dirname "$0")/windowed.sh"

# step SCREEN KEY...: presses the keys once, on the screen that the game has just logged, and waits for the next.
step() {
  screen=$1
  shift
  xdotool key --delay 300 "$@"
  await "Screen: $screen"
}

# The countdown and the drive take as long as the machine needs, so the driver keeps trying.
eject() {
  xdotool keydown Shift_L sleep 0.4 keyup Shift_L sleep 0.3
}

start_game 'Screen: IntroCompanies'
xprop -id "$window" -notype _NET_WM_ICON | grep -q 'Icon (128 x 128)' || fail "the window shows no icon"
await 'Screen: IntroMenu' xdotool key Escape
step LoginMenu Return
xdotool mousemove --window "$window" 512 478 click 1
await 'Screen: MainMenu'
xdotool mousemove --window "$window" 2 300
step ChapterSelect Down Return
step RaceSelect Escape Return
step CarSelect Return
step CharacterSelect Return
xdotool key Return
await 'DefaultGravity='
await 'PanelWidth' xdotool key Return

# The player drives for a while before he tries to eject; the stunt may be won or lost.
xdotool keydown Up keydown Control_L sleep 6.6
await 'Launching at' eject
xdotool keyup Up keyup Control_L
await 'Screen: RaceResultsHurlbolt'
await 'Increase\(Win\|Lose\)'

! grep 'Missing\|Scheduler returned error' "$home/Console.txt" || fail "the game complained"
end_game
echo "Played from the splash to the results of a stunt."
