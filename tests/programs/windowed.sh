# Shared by the scripts that drive the game in a real window, on the X display that they are given.
. "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy
home="$scratch/hurlbolt"

# await TEXT [COMMAND...]: waits for a log line, running COMMAND again and again meanwhile. Only a game that hangs
# takes five minutes, however busy the machine is.
await() {
  wanted=$1
  shift
  deadline=$(($(date +%s) + 300))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    grep -qs -- "$wanted" "$home/Console.txt" && return
    kill -0 "$game" || fail "the game ended before it logged $wanted"
    "$@"
    sleep 0.1
  done
  tail "$home/Console.txt"
  kill "$game"
  fail "the game never logged $wanted"
}

# start_game TEXT: starts the game and, once it has logged TEXT, gives its window the keyboard.
start_game() {
  "$program" &
  game=$!
  await "$1"
  window=$(xdotool search --sync --pid "$game" --onlyvisible)
  xdotool windowfocus --sync "$window"
}

end_game() {
  rm -f "$home/Progress.DAT"
  kill -TERM "$game"
  wait "$game" || fail "the game did not end cleanly on SIGTERM"
  [ -s "$home/Progress.DAT" ] || fail "the game did not save as it ended"
}
