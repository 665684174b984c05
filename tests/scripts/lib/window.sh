# Shared by the real-window scripts (sourced, not run): the work folder, the
# clean-up of the game and Xvfb, the failure report, and starting Xvfb.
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

# Starts Xvfb with a screen of the given size; it picks a free display itself
# and tells its number, which becomes DISPLAY.
start_xvfb() {
  exec 3<> "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Waits up to 15 s for the program ($game_pid) to show its window and, with
# "Log" on, to log its start-up to the end; sets window.
await_window() {
  window=""
  for _ in $(seq 150); do
    window=$(xdotool search --name 'LUMBARA' 2>/dev/null | head -n1 || true)
    if [ -n "$window" ] && grep -q '^audio driver:' Log.txt 2>/dev/null; then break; fi
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
}

# Expects the program to end within $1 s of $2 (what ended it) with code 0,
# Log.txt closing with the kit's frame count.
await_clean_end() {
  local waited=0 code=0
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $waited -lt $(($1 * 100)) ] || fail "still running $1 s after $2"
    sleep 0.01
    waited=$((waited + 1))
  done
  wait "$game_pid" || code=$?
  game_pid=""
  [ "$code" -eq 0 ] || fail "exit code $code after $2"
  tail -n1 Log.txt | grep -q '^frames presented: [1-9]' || fail "Log.txt does not end with the frame count after $2"
}
