# Shared by the real-window scripts (sourced, not run): the work folder and
# its copy of the runtime folder, the clean-up of the game and Xvfb, the
# failure report, starting and stopping Xvfb and the program, waiting for
# the window, for play and for the end, screenshots, and key presses.
# Set before sourcing: game_dir (absolute), work_name (the temp folder's tag).

work=$(mktemp -d "${TMPDIR:-/tmp}/lumbara-${work_name}-XXXXXX")
# A fresh install's rankings and settings, which the build keeps beside the
# runtime folder: the copy starts from these, not from those that play left.
player_files=$(dirname "$game_dir")/player-files
xvfb_pid=""
game_pid=""

# Stops Xvfb, if it runs (also one that a test stopped with SIGSTOP); the
# next start_xvfb waits for the new server's display number, not the old
# one's.
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    kill -CONT "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=""
  rm -f "$work/display"
}

cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  stop_xvfb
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
# folder, with no log, no lock and no temporary file left from the runs in
# the runtime folder, and with a fresh install's rankings and settings
# ($player_files), not those that play left there. Given text ('\n' for
# line breaks) becomes its setting.ini.
copy_game() {
  [ -f "$player_files/setting.ini" ] || fail "no fresh rankings and settings at $player_files (the build makes them)"
  mkdir "$work/game"
  # Links are copied as the files they lead to, so that nothing done to
  # the copy reaches a file outside it.
  cp -RL "$game_dir/." "$work/game/"
  cd "$work/game"
  rm -f Log.txt lumbara.lock ./*.tmp Data/*.tmp
  cp -R "$player_files/." .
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

# Starts the program in the background without sound, its output in
# $work/game.out and $work/game.err, and sets game_pid. Any words given go
# before it (more variables, a user switch). SIGINT and SIGHUP are set back
# to their defaults, which a shell's background job would otherwise ignore.
launch_game() {
  env --default-signal=INT,HUP SDL_AUDIODRIVER=dummy "$@" ./lumbara >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
}

# Waits up to $1 s (default 15) for the program ($game_pid) to show its
# window and, when it writes a plain Log.txt, to log its start-up to the end; sets
# window and gives it the keyboard focus.
await_window() {
  local tenths=$(( ${1:-15} * 10 ))
  window=""
  for _ in $(seq "$tenths"); do
    window=$(xdotool search --all --pid "$game_pid" --name 'LUMBARA' 2>/dev/null | head -n1 || true)
    if [ -n "$window" ] && { [ ! -f Log.txt ] || grep -q '^audio driver:' Log.txt 2>/dev/null; }; then break; fi
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
}

# Expects the program to end within $1 s of $2 (what ended it), counted
# from the call or from $3 (date +%s%N); sets exit_code, and end_ms to the
# milliseconds it took.
await_end() {
  local started=${3:-$(date +%s%N)}
  exit_code=0
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $(($(date +%s%N) - started)) -lt $(($1 * 1000000000)) ] || fail "still running $1 s after $2"
    sleep 0.01
  done
  wait "$game_pid" || exit_code=$?
  end_ms=$((($(date +%s%N) - started) / 1000000))
  game_pid=""
}

# Expects the program to end within $1 s of $2 (what ended it) with code 0.
await_exit() {
  await_end "$@"
  [ "$exit_code" -eq 0 ] || fail "exit code $exit_code after $2"
}

# As await_exit, and Log.txt closes with the kit's frame count.
await_clean_end() {
  await_exit "$@"
  tail -n1 Log.txt | grep -q '^frames presented: [1-9]' || fail "Log.txt does not end with the frame count after $2"
}

# Sends SIGTERM and expects exit code 0 within 2 s and the log's last line.
stop_clean() {
  kill -TERM "$game_pid"
  await_clean_end 2 SIGTERM
}

# Sends signal $1 (default TERM) and expects code 0 within $2 s (default 5).
stop_game() {
  local sig=${1:-TERM}
  kill "-$sig" "$game_pid"
  await_exit "${2:-5}" "SIG$sig"
}

# Whether two pictures differ in any pixel; fails if compare cannot read them.
differs() {
  local status=0
  compare -metric AE "$1" "$2" null: >/dev/null 2>&1 || status=$?
  [ "$status" -le 1 ] || fail "compare could not read $1 and $2"
  [ "$status" -eq 1 ]
}

# Where the window's 320 x 240 picture lies on the screen, as crop
# (WxH+X+Y); fails on a window of any other size.
find_picture() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq 320 ] && [ "$HEIGHT" -eq 240 ] || fail "window is ${WIDTH}x${HEIGHT}, not 320x240"
  crop="320x240+$X+$Y"
}

# The window's picture now (at $crop), as $work/$1.png, with two parts of it:
# the time display (16 x 16 digits at (110, 220)) as $1-time.png, and a
# corner left of the well that in play shows only the still background as
# $1-still.png.
shoot() {
  import -window root "$work/screen.png" || fail "no screenshot"
  convert "$work/screen.png" -crop "$crop" +repage "$work/$1.png"
  convert "$work/$1.png" -crop 100x16+110+220 +repage "$work/$1-time.png"
  convert "$work/$1.png" -crop 80x32+0+0 +repage "$work/$1-still.png"
}

# From the program's first window on, as a person would: Z held cuts the
# logo short, chooses the solo game on the title and "EASY" in the
# difficulty menu (a held key repeats). Waits up to $1 s (default 120) until
# the well plays, then lets Z go; sets crop (find_picture).
# Play has begun once the time display runs while the background beside the
# well stands still. Before play the time display stands still, or it
# changes only together with the whole picture (the title's and the solo
# game's fades); the logo leaves both black.
await_play() {
  local limit=${1:-120} playing="" deadline part
  find_picture
  deadline=$((SECONDS + limit))
  xdotool keydown z
  shoot before
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before play"
    sleep 0.25
    shoot after
    if differs "$work/before-time.png" "$work/after-time.png" &&
      ! differs "$work/before-still.png" "$work/after-still.png"; then
      playing=yes
      break
    fi
    for part in "" -time -still; do
      mv "$work/after$part.png" "$work/before$part.png"
    done
  done
  xdotool keyup z
  [ -n "$playing" ] || fail "the well did not start to play within $limit s"
}

# Presses and releases a key in the window.
press() {
  xdotool keydown --window "$window" "$1"
  sleep 0.1
  xdotool keyup --window "$window" "$1"
}

# The root window's id, for taking the focus away from the game.
root_window() { xwininfo -root | awk '/Window id:/ { print $4 }'; }
