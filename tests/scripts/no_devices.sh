#!/usr/bin/env bash
# The real program where devices are missing: without any display it ends
# at once with one clear message, alone on standard error, and a non-zero
# code (no crash, no unseen run); under Xvfb without a usable sound driver
# it plays silently, says so once, and ends with code 0 on SIGTERM.
# Usage: bash no_devices.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=nodev
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb
copy_game

# The game's own lines on standard error (driver libraries may add theirs).
own_lines() { grep -c '^lumbara: ' "$work/game.err" || true; }

# --- No display at all, as on a text console (no XDG_RUNTIME_DIR either),
# and a DISPLAY that names no server: standard error holds the game's one
# line and nothing else, not even a display library's.
no_display() {
  local what=$1 code=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    SDL_AUDIODRIVER=dummy "$@" timeout 20 ./lumbara >"$work/game.out" 2>"$work/game.err" || code=$?
  [ "$code" -ne 124 ] || fail "$what: the program ran on (stopped after 20 s)"
  [ "$code" -ne 0 ] || fail "$what: the program ended with code 0"
  [ "$code" -lt 128 ] || fail "$what: the program died of signal $((code - 128))"
  [ "$(grep -c '' "$work/game.err")" -eq 1 ] && [ "$(own_lines)" -eq 1 ] ||
    fail "$what: standard error is not the game's one line"
  grep -qiE '^lumbara: .*(display|video)' "$work/game.err" || fail "$what: the message does not name the display"
  echo "$what: code $code: $(cat "$work/game.err")"
  for f in Data/*score.dat setting.ini; do
    cmp -s "$f" "$game_dir/$f" || fail "$what: $f changed"
  done
}
no_display "no display"
no_display "a display that is not there" DISPLAY=:65000

# --- A display but no usable sound driver.
start_xvfb 1024x768x24

printf '[Window]\nZoom=1\n[Main]\nLog=1\n' > setting.ini
launch_game SDL_AUDIODRIVER=no_such_driver
for _ in $(seq 100); do
  grep -q '^frames presented\|^pacing: ' Log.txt 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || fail "without sound the program ended early"
  sleep 0.1
done
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "without sound the program ended early"
[ "$(own_lines)" -eq 1 ] || fail "expected one message without sound, got $(own_lines)"
grep -qiE '^lumbara: .*sound' "$work/game.err" || fail "the message does not name the sound"
stop_game TERM
echo "no sound: $(grep '^lumbara: ' "$work/game.err")"
echo "missing-device checks passed"
