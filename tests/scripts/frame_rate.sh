#!/usr/bin/env bash
# The real program's pace under Xvfb: idle on the title screen it uses under
# 15 % of a core; driven by key presses into a solo game and played for a
# while, it presents 60 +/- 1 frames a second over the run (the kit's own
# count and average in Log.txt); SIGTERM ends it with code 0. Prints the
# peak resident memory too.
# Usage: bash frame_rate.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=rate
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool import identify compare

start_xvfb 800x600x24

copy_game '[Window]\nFullScreen=0\nZoom=1\n[Main]\nLog=1\n'

launch_game
started=$(date +%s.%N)
await_window

# A screenshot of the window; fails on one flat colour.
shot() {
  import -window "$window" "$work/$1.png"
  local size deviation
  size=$(identify -format '%wx%h' "$work/$1.png")
  [ "$size" = "320x240" ] || fail "$1: the window shows $size, not 320x240"
  deviation=$(identify -format '%[fx:standard_deviation]' "$work/$1.png")
  awk -v d="$deviation" 'BEGIN { exit !(d > 0.01) }' || fail "$1: one flat colour"
}
# Fails unless two screenshots differ in a good part of their pixels.
differ() {
  local changed
  changed=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  changed=${changed%% *}
  [ "${changed%.*}" -gt 2000 ] || fail "$2 looks like $1 ($changed pixels differ)"
}

# The logo runs about three seconds, then the title fades in.
sleep 5
shot title

# Idle on the title: the game waits out its frames, it does not spin.
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
# Other work on the machine can only add to a sample, so the lowest of up to
# three 3-second samples counts.
percent=100
for sample in 1 2 3; do
  before=$(ticks)
  sleep 3
  used=$(( $(ticks) - before ))
  p=$(( used * 100 / (3 * hz) ))
  [ "$p" -lt "$percent" ] && percent=$p
  [ "$percent" -lt 15 ] && break
done
[ "$percent" -lt 15 ] || fail "idle on the title the program used $percent % of a core"
echo "idle on the title: $percent % of a core"

# Z chooses the solo game, Z again "EASY"; after the countdown, a few
# seconds of moves, turns and drops.
press z
sleep 2
press z
sleep 3
for _ in 1 2 3; do
  for key in Left Left x Right Up z Down Right; do
    press "$key"
    sleep 0.2
  done
done
shot game
differ title game
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")

# Well over five seconds have run; the kit counted every frame presented.
stop_game TERM
ran=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
line=$(grep '^frames presented: ' Log.txt) || fail "Log.txt lacks the frame count"
rate=$(echo "$line" | sed -n 's/.*average rate \([0-9.]*\).*/\1/p')
awk -v r="$rate" 'BEGIN { exit !(r >= 59 && r <= 61) }' || fail "average rate $rate frames a second ($line)"
echo "under Xvfb: $line over $ran s; peak memory $((peak / 1024)) MB"
