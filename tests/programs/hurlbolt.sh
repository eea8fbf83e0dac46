#!/bin/sh
# What the game says for itself where it cannot open a window.
. "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

check 0 '^hurlbolt [0-9]' "$program" --version
check 0 "$scratch/hurlbolt" "$program" --help
check 2 'unknown option' "$program" --fast
check 1 'OpenGL 3.3 is not available' env SDL_VIDEODRIVER=dummy "$program"
check 1 'cannot open a display' "$program"
[ "$(wc -l <"$scratch/output")" -eq 1 ] || fail "more than one line without a display"
