#!/usr/bin/env bash
# The real program in a real window under Xvfb: the window's title and size,
# the kit's log (renderer and pacing), a screenshot, one copy at a time
# (also with the lock file deleted or replaced under the running copy),
# the pause while the window lacks focus, and a clean exit (code 0 within
# 2 s) on SIGTERM, even while paused. Then once more full screen
# with the software renderer and 16-bit colour.
# Usage: bash real_window.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=window
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool xprop xwininfo import identify

start_xvfb 1024x768x24
echo "Xvfb on $DISPLAY"

copy_game

# Starts the program with the given settings; waits for its window.
start_game() {
  printf '%b' "$1" > setting.ini
  rm -f Log.txt
  env -u SDL_AUDIODRIVER ./lumbara >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  await_window
}

log_has() { grep -q "$1" Log.txt || fail "Log.txt lacks \"$1\""; }

# --- A window magnified twice.
start_game '[Window]\nFullScreen=0\nZoom=2\n[Main]\nLog=1\n'
title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[ "$title" = "LUMBARA 完全版" ] || fail "window title is \"$title\""
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "640x480" ] || fail "window is $geometry, not 640x480"
log_has '^renderer: '
log_has '^pacing: '
log_has '^video driver: x11'
log_has '^audio driver: '

# One copy at a time: a second start in the same folder ends at once.
second=0
env -u SDL_AUDIODRIVER timeout 10 ./lumbara >/dev/null 2>"$work/second.err" || second=$?
[ "$second" -ne 0 ] && [ "$second" -ne 124 ] || fail "a second copy did not refuse to start (code $second)"
grep -q 'already running' "$work/second.err" || fail "the second copy gave no reason"
kill -0 "$game_pid" 2>/dev/null || fail "the first copy ended when the second started"
# The rule does not hang on the lock file: deleted or replaced under the
# running copy, a second copy is refused all the same.
for change in deleted replaced; do
  rm -f lumbara.lock
  [ "$change" = deleted ] || : > lumbara.lock
  second=0
  env -u SDL_AUDIODRIVER timeout 10 ./lumbara >/dev/null 2>"$work/second.err" || second=$?
  [ "$second" -eq 1 ] || fail "with the lock file $change, a second copy was not refused (code $second)"
  grep -q 'already running' "$work/second.err" || fail "with the lock file $change, the second copy gave no reason"
done
kill -0 "$game_pid" 2>/dev/null || fail "the first copy ended when the second started"

# The screenshot shows a picture: more than one colour within 5 s.
colours=0
for _ in $(seq 10); do
  sleep 0.5
  import -window root "$work/shot.png"
  size=$(identify -format '%wx%h' "$work/shot.png")
  [ "$size" = "1024x768" ] || fail "screenshot is $size"
  colours=$(identify -format '%k' "$work/shot.png")
  [ "$colours" -gt 1 ] && break
done
[ "$colours" -gt 1 ] || fail "the screen stayed one colour"

# Without focus the game pauses: its main thread waits for window events
# and uses no processor time until the focus comes back.
main_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/task/$game_pid/stat"; }
root=$(root_window)
xdotool windowfocus "$root"
sleep 0.5
before=$(main_ticks)
sleep 1
paused=$(( $(main_ticks) - before ))
[ "$paused" -le 2 ] || fail "the main thread used $paused ticks while the window lacked focus"
xdotool windowfocus "$window"
sleep 0.5
before=$(main_ticks)
sleep 1
[ $(( $(main_ticks) - before )) -gt "$paused" ] || fail "the game did not go on when the focus came back"
xdotool windowfocus "$root"
sleep 0.3
stop_clean
echo "windowed: $(grep -E '^(renderer|pacing|frames)' Log.txt | tr '\n' ';')"

# --- Full screen, software renderer, 16-bit colour.
start_game '[Window]\nFullScreen=1\nVram=0\nColorBit=16\n[Main]\nLog=1\n'
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "1024x768" ] || fail "full-screen window is $geometry"
log_has '^renderer: software'
log_has '^pacing: sleeping to 1/60 s deadlines'
log_has '^colour depth: 16 bits'
sleep 0.5
stop_clean
echo "full screen: $(grep -E '^(renderer|pacing|frames)' Log.txt | tr '\n' ';')"
echo "real window checks passed"
