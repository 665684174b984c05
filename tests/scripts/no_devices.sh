#!/usr/bin/env bash
# The real program where devices are missing: without any display it ends
# at once with one clear message, alone on standard error, and a non-zero
# code (no crash, no unseen run); under Xvfb without a usable sound driver
# it plays silently, says so once, and ends with code 0 on SIGTERM; on a
# 10-bit display, which the software renderer cannot draw in, another
# renderer shows it; with too few file descriptors it says so, not that
# there is no display; with too little memory, or an 8-bit display no
# renderer draws in, it says why and ends with code 1 instead of aborting.
# Usage: bash no_devices.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=nodev
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool import convert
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
    cmp -s "$f" "$player_files/$f" || fail "$what: $f changed"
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

# --- Too few file descriptors (ulimit -n) with the display there: the
# game names the cause, not a missing display, in its one line, code 1.
printf '[Window]\nZoom=1\n[Main]\nLog=1\n' > setting.ini
for fds in 8 12; do
  code=0
  (ulimit -n "$fds" && exec env SDL_AUDIODRIVER=dummy timeout 20 ./lumbara >"$work/game.out" 2>"$work/game.err") ||
    code=$?
  [ "$code" -eq 1 ] || fail "with ulimit -n $fds: code $code, not 1"
  [ "$(grep -c '' "$work/game.err")" -eq 1 ] &&
    grep -q "^lumbara: cannot start video: no file descriptor left .*ulimit -n $fds" "$work/game.err" ||
    fail "with ulimit -n $fds: standard error is not the game's one line on the file descriptors"
  echo "ulimit -n $fds: code $code: $(cat "$work/game.err")"
done

# --- Too little memory (an address-space limit, as ulimit -v sets): the
# start ends with a reason on standard error and code 1, or, where the
# limit is enough, the game runs and ends with code 0 on SIGTERM; never an
# abort. (Under a limit far too small the system cannot even load the
# program and its libraries: code 127.)
printf '[Window]\nZoom=1\n' > setting.ini
for kib in 49152 57344 65536 81920; do
  (ulimit -v "$kib" && exec env SDL_AUDIODRIVER=dummy ./lumbara >"$work/game.out" 2>"$work/game.err") &
  game_pid=$!
  for _ in $(seq 30); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM "$game_pid" 2>/dev/null || true
  code=0
  wait "$game_pid" || code=$?
  game_pid=""
  said=$(tail -n1 "$work/game.err")
  case $code in
    0) said="it ran" ;;
    1) [ -n "$said" ] || fail "with memory limited to $kib KiB the start failed without a reason" ;;
    127) said="the system could not load the program: $said" ;;
    *) fail "with memory limited to $kib KiB the program ended with code $code: $(tail -n3 "$work/game.err")" ;;
  esac
  echo "memory limited to $kib KiB: code $code: $said"
done

# --- X displays of other colour depths, with the software renderer asked
# for (Vram=0, as it is chosen anyway where there is no graphics device):
# on 16 bits it serves; on 30 bits (a 10-bit display) it cannot, and
# another of SDL's renderers shows the game, which Log.txt names, for as
# long as it runs; on 8 bits none can, and the game says so once, with
# code 1.
other_depth() {
  local depth=$1 expected=$2 code
  stop_xvfb
  start_xvfb "1024x768x$depth"
  printf '[Window]\nZoom=1\nVram=0\n[Main]\nLog=1\n' > setting.ini
  rm -f Log.txt
  code=0
  if [ "$expected" = refused ]; then
    env SDL_AUDIODRIVER=dummy timeout 20 ./lumbara >"$work/game.out" 2>"$work/game.err" || code=$?
    [ "$code" -eq 1 ] || fail "depth $depth: code $code, not 1"
    [ "$(grep -c '' "$work/game.err")" -eq 1 ] && grep -q '^lumbara: cannot create a renderer' "$work/game.err" ||
      fail "depth $depth: standard error is not the game's one line on the renderer"
    echo "depth $depth: code $code: $(cat "$work/game.err")"
    return
  fi
  launch_game
  await_window
  # Up and drawing a second later: the title's picture is not all black.
  sleep 2
  kill -0 "$game_pid" 2>/dev/null || fail "depth $depth: the program ended after its window opened"
  find_picture
  shoot depth
  [ "$(convert "$work/depth.png" -format '%[max]' info:)" != 0 ] ||
    fail "depth $depth: the window shows nothing"
  grep -q "^renderer: $expected" Log.txt || fail "depth $depth: Log.txt does not name the renderer $expected"
  stop_clean
  echo "depth $depth: $(grep -E '^(using|renderer:)' Log.txt | paste -sd '|' | sed 's/|/, /')"
}
other_depth 16 software
other_depth 30 "[^s]"
other_depth 8 refused

echo "missing-device checks passed"
