#!/usr/bin/env bash
# A "Zoom" too large for the desktop: the window opens at the largest whole
# magnification that fits the desktop's usable area, and Log.txt says so;
# a Zoom that fits is kept as it is, without that line.
# Usage: bash window_zoom.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=zoom
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool

start_xvfb 800x600x24
copy_game

# Starts the program with Zoom=$1 and expects a window of $2 and, when $3
# is given, that line in Log.txt.
expect_window() {
  local zoom=$1 size=$2 line=${3:-} limited
  printf '[Window]\nFullScreen=0\nZoom=%s\n[Main]\nLog=1\n' "$zoom" > setting.ini
  rm -f Log.txt
  launch_game
  await_window
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "${WIDTH}x${HEIGHT}" = "$size" ] || fail "Zoom=$zoom: the window is ${WIDTH}x${HEIGHT}, not $size"
  limited=$(grep '^Zoom ' Log.txt || true)
  [ "$limited" = "$line" ] || fail "Zoom=$zoom: Log.txt says \"$limited\", not \"$line\""
  stop_clean
  echo "Zoom=$zoom on 800x600: window ${WIDTH}x${HEIGHT}${line:+; $line}"
}

expect_window 50 640x480 "Zoom 50 does not fit the desktop's usable area 800 x 600: magnification 2"
expect_window 100000 640x480 "Zoom 100000 does not fit the desktop's usable area 800 x 600: magnification 2"
expect_window 3 640x480 "Zoom 3 does not fit the desktop's usable area 800 x 600: magnification 2"
expect_window 2 640x480
expect_window 1 320x240
echo "window-zoom checks passed"
