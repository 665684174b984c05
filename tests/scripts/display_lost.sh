#!/usr/bin/env bash
# The X server goes away under the running program (Xvfb killed with
# SIGKILL, as a logout or a dropped remote link leaves it): the program ends
# promptly with a non-zero code, saying once that the display was lost,
# leaves no process behind and its lock free (the next start in the folder
# is not refused), and the rankings and settings are as they were. Where the
# loss is found depends on timing, so the server is killed at several
# moments: while the program loads, on the title (windowed and full screen),
# in play, and while it waits without the focus. A server that stops
# answering (stopped, not gone) leaves the program waiting for it: SIGTERM
# ends it 5 s later all the same.
# Usage: bash display_lost.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=displaylost
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool xwininfo import convert compare

windowed='[Window]\nFullScreen=0\nZoom=1\n[Main]\nLog=1\n'
full_screen='[Window]\nFullScreen=1\nZoom=1\n[Main]\nLog=1\n'
copy_game
saved_files=(Data/easyscore.dat Data/normalscore.dat Data/masterscore.dat Data/deathscore.dat)
mkdir "$work/kept"
cp "${saved_files[@]}" "$work/kept/"

files_intact() {
  local f
  for f in "${saved_files[@]}" setting.ini; do
    cmp -s "$f" "$work/kept/$(basename "$f")" || fail "$1: $f changed"
  done
  ! ls ./*.tmp Data/*.tmp >/dev/null 2>&1 || fail "$1: a temporary file was left"
}

# Starts Xvfb and the program with the given settings, waits for its window
# and brings it to the moment named ($2), kills Xvfb and checks the end.
lose_display() {
  local settings=$1 moment=$2 pid killed f said
  start_xvfb 800x600x24
  printf '%b' "$settings" > setting.ini
  cp setting.ini "$work/kept/setting.ini"
  rm -f Log.txt
  launch_game
  await_window
  case "$moment" in
    loading) ;;
    title) sleep 5 ;;
    play) await_play; sleep 0.5 ;;
    paused) sleep 1; xdotool windowfocus "$(root_window)"; sleep 1 ;;
  esac
  grep -q 'already running' "$work/game.err" && fail "$moment: the start was refused as a second copy"
  pid=$game_pid
  killed=$(date +%s%N)
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  stop_xvfb
  await_end 5 "the X server was killed ($moment)" "$killed"
  [ "$exit_code" -ne 0 ] || fail "$moment: exit code 0 after the display was lost"
  [ "$exit_code" -lt 128 ] || fail "$moment: the program died of signal $((exit_code - 128))"
  ! kill -0 "$pid" 2>/dev/null || fail "$moment: the process is still there"
  said=$(grep -c '^lumbara: the connection to the display .* was lost' "$work/game.err" || true)
  [ "$said" -eq 1 ] || fail "$moment: said $said times that the display was lost"
  tail -n1 Log.txt | grep -q '^the connection to the display .* was lost' ||
    fail "$moment: Log.txt does not end with the loss"
  files_intact "$moment"
  echo "$moment ($(sed -n 's/^FullScreen=//p' setting.ini | sed 's/0/windowed/; s/1/full screen/')):" \
    "ended ${end_ms} ms after the kill, code $exit_code: $(grep '^lumbara: ' "$work/game.err")"
}

lose_display "$windowed" loading
lose_display "$windowed" title
lose_display "$full_screen" loading
lose_display "$full_screen" title
lose_display "$full_screen" paused
lose_display "$windowed" play
lose_display "$windowed" paused

# A display that stops answering (Xvfb stopped with SIGSTOP, as a hung
# server leaves it) before the program connects, or on the title: waiting
# for the server, the program cannot act on SIGTERM at once, and 5 s later
# it ends all the same, with code 1 and one line saying so, which names the
# display as what held it up, its files intact. Without that, only SIGKILL
# ended it (while it held the lock).
freeze_display() {
  local moment=$1 sent said
  start_xvfb 800x600x24
  printf '%b' "$windowed" > setting.ini
  cp setting.ini "$work/kept/setting.ini"
  rm -f Log.txt
  if [ "$moment" = "before the window" ]; then
    kill -STOP "$xvfb_pid"
    launch_game
    sleep 1
  else
    launch_game
    await_window
    sleep 5
    kill -STOP "$xvfb_pid"
    sleep 0.5
  fi
  sent=$(date +%s%N)
  kill -TERM "$game_pid"
  await_end 10 "SIGTERM on a display that stopped answering ($moment)" "$sent"
  stop_xvfb
  [ "$exit_code" -eq 1 ] || fail "$moment: exit code $exit_code after SIGTERM on a display that stopped answering"
  said=$(grep -c '^lumbara: the program could not end in time' "$work/game.err" || true)
  [ "$said" -eq 1 ] || fail "$moment: said $said times that it could not end in time"
  grep -q '^lumbara: the program could not end in time .*(it was waiting for the display)' "$work/game.err" ||
    fail "$moment: the line does not name the display: $(grep '^lumbara: the program' "$work/game.err")"
  files_intact "a display that stopped answering ($moment)"
  echo "a display that stopped answering ($moment): SIGTERM ended it after ${end_ms} ms, code $exit_code"
}

freeze_display "before the window"
freeze_display "on the title"

# The lock is free: a start after the last loss runs, not refused.
start_xvfb 800x600x24
launch_game
await_window
grep -q 'already running' "$work/game.err" && fail "the start after the losses was refused as a second copy"
stop_game TERM
echo "display-lost checks passed"
