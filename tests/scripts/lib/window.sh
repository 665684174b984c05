# Shared by the real-window scripts (sourced, not run): the work folder and
# its copy of the runtime folder, the clean-up of the game and Xvfb, the
# failure report, starting Xvfb, waiting for the window and for the end,
# and key presses.
# Set before sourcing: game_dir (absolute), work_name (the temp folder's tag).

work=$(mktemp -d "${TMPDIR:-/tmp}/lumbara-${work_name}-XXXXXX")
xvfb_pid=""
game_pid=""

cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/game/Log.txt" ]; then echo "--- Log.txt" >&2; cat "$work/game/Log.txt" >&2; fi
  if [ -f "$work/game.err" ]; then echo "--- stderr" >&2; tail -20 "$work/game.err" >&2; fi
  exit 1
}

# Fails unless every named tool is installed and the program is there.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
  done
  [ -x "$game_dir/lumbara" ] || fail "no program at $game_dir/lumbara"
}

# The program works in a copy of the runtime folder, $work/game, so its
# settings and rankings stay as they are; the copy becomes the current
# folder, with no log and no lock left from the build's own runs. Given
# text ('\n' for line breaks) becomes its setting.ini.
copy_game() {
  mkdir "$work/game"
  cp -R "$game_dir/." "$work/game/"
  cd "$work/game"
  rm -f Log.txt lumbara.lock
  if [ $# -gt 0 ]; then printf '%b' "$1" > setting.ini; fi
}

# Starts Xvfb with a screen of the given size; it picks a free display itself
# and tells its number, which becomes DISPLAY. It does not reset when its
# last client leaves, so a program started just then still finds it.
start_xvfb() {
  exec 3<> "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Waits up to $1 s (default 15) for the program ($game_pid) to show its
# window and, when it writes a plain Log.txt, to log its start-up to the end; sets
# window and gives it the keyboard focus.
await_window() {
  local tenths=$(( ${1:-15} * 10 ))
  window=""
  for _ in $(seq "$tenths"); do
    window=$(xdotool search --pid "$game_pid" --name 'LUMBARA' 2>/dev/null | head -n1 || true)
    if [ -n "$window" ] && { [ ! -f Log.txt ] || grep -q '^audio driver:' Log.txt 2>/dev/null; }; then break; fi
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
}

# Expects the program to end within $1 s of $2 (what ended it) with code 0.
await_exit() {
  local waited=0 code=0
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $waited -lt $(($1 * 100)) ] || fail "still running $1 s after $2"
    sleep 0.01
    waited=$((waited + 1))
  done
  wait "$game_pid" || code=$?
  game_pid=""
  [ "$code" -eq 0 ] || fail "exit code $code after $2"
}

# As await_exit, and Log.txt closes with the kit's frame count.
await_clean_end() {
  await_exit "$@"
  tail -n1 Log.txt | grep -q '^frames presented: [1-9]' || fail "Log.txt does not end with the frame count after $2"
}

# Sends signal $1 (default TERM) and expects code 0 within $2 s (default 5).
stop_game() {
  local sig=${1:-TERM}
  kill "-$sig" "$game_pid"
  await_exit "${2:-5}" "SIG$sig"
}

# Presses and releases a key in the window.
press() {
  xdotool keydown --window "$window" "$1"
  sleep 0.1
  xdotool keyup --window "$window" "$1"
}

# The root window's id, for taking the focus away from the game.
root_window() { xwininfo -root | awk '/Window id:/ { print $4 }'; }
