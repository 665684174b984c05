#!/usr/bin/env bash
# The real program's pace under Xvfb: idle on the title screen it uses under
# 15 % of a core; driven by key presses into a solo game and played for a
# while, it presents 60 +/- 1 frames a second over the run (the kit's own
# count and average in Log.txt); SIGTERM ends it with code 0. Prints the
# peak resident memory too.
#
# A machine busy with other work (other builds, a shared host) can hold the
# program, or the X server it presents through, off the processor: then the
# frames come late through no fault of the program. The time the two spent
# waiting on a run queue over the run is read from the system's scheduling
# statistics (/proc/PID/schedstat). The pacing catches up a frame that is
# late by less than a frame and drops the time of a longer stall, so waits
# can cost at most their own length: a rate under 59 whose missing frames
# stand for no more time than the two waited is reported with the wait
# instead of failing. With less wait than that a rate under 59 fails, as
# does a rate over 61 in any case.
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

# Nanoseconds the program's main thread (which makes and presents the
# frames) and the X server have waited on a run queue since they started;
# 0 where the system keeps no such figure.
game_queue=/proc/$game_pid/task/$game_pid/schedstat
server_queue=/proc/$xvfb_pid/schedstat
queued() { awk '{ print $2 }' "$1" 2>/dev/null || echo 0; }
game_before=$(queued "$game_queue")
server_before=$(queued "$server_queue")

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
game_waited=$(( $(queued "$game_queue") - game_before ))
server_waited=$(( $(queued "$server_queue") - server_before ))
waited=$((game_waited + server_waited))
stop_game TERM
ran=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
line=$(grep '^frames presented: ' Log.txt) || fail "Log.txt lacks the frame count"
frames=$(echo "$line" | sed -n 's/^frames presented: \([0-9]*\).*/\1/p')
rate=$(echo "$line" | sed -n 's/.*average rate \([0-9.]*\).*/\1/p')
# The frames counted in the rate (from the loop's first present) took
# (frames - 2) / rate seconds; at 60 a second they would have taken
# (frames - 2) / 60. The difference is the time the missing frames stand for.
read -r verdict lost < <(awk -v r="$rate" -v n="$frames" -v w="$waited" 'BEGIN {
  lost = r > 0 ? (n - 2) / r - (n - 2) / 60 : 0
  v = r > 61 ? "fast" : r >= 59 ? "ok" : (r > 0 && w / 1e9 >= lost) ? "busy" : "slow"
  printf "%s %d\n", v, lost * 1000
}')
figures="$line over $ran s; waited on a run queue: the program $((game_waited / 1000000)) ms, the X server $((server_waited / 1000000)) ms; peak memory $((peak / 1024)) MB"
case $verdict in
  ok) echo "under Xvfb: $figures" ;;
  busy) echo "under Xvfb: $figures; under 59 frames a second because the machine is busy (the missing frames stand for $lost ms)" ;;
  *) fail "average rate $rate frames a second ($figures; the missing frames stand for $lost ms)" ;;
esac
