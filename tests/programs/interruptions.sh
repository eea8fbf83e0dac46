#!/bin/sh
# With no sound device, a stunt is played to its results while the window changes its mode and its size, loses
# the focus and goes out of sight. The driver is thrown when his key is let go, which shows that no key sticks.
. "$(dirname "$0")/windowed.sh"
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null ASAN_OPTIONS=detect_leaks=0

console() {
  xdotool key grave type "$1"
  xdotool key Return grave
}

hold_eject_and_leave() {
  xdotool windowfocus --sync "$window" keydown Up keydown Shift_L sleep 1
  xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" sleep 0.5
}

start_game 'No sound device'
await 'Screen: IntroMenu' xdotool key Escape
console 'StartStunt("Stunt11")'
await 'DefaultGravity='
await 'PanelWidth' xdotool key Return

console 'VideoMode 7x5'
await 'no mode "7x5"'
for mode in Desktop Window; do
  console "VideoMode $mode"
  await "VideoMode = \"$mode\"" console VideoMode
done
xdotool windowsize --sync "$window" 500 700

await 'Launching at' hold_eject_and_leave
xdotool keyup Up keyup Shift_L windowunmap --sync "$window"
await 'Screen: RaceResultsHurlbolt'

xdotool windowmap --sync "$window" windowfocus --sync "$window"
# A run keeps its layout; once it is over the game follows the window's new size.
await 'VirtualRTy = "768"' console VirtualRTy
await 'FXVolume = "1"' console FXVolume
end_game
