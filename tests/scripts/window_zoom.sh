#!/usr/bin/env bash
# A "Zoom" too large for the desktop: the window opens at the largest whole
# magnification that fits the desktop's usable area, and Log.txt says so;
# a Zoom that fits is kept as it is, without that line. Under a window
# manager (Openbox) the window's frame counts too: the window with its
# frame lies wholly on the desktop.
# Usage: bash window_zoom.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=zoom
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool xprop xwininfo openbox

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

# --- Under a window manager, whose frame (title bar and borders) the window
# sizes leave out. On 1000 x 740, 960 x 720 (Zoom 3) fits without the frame
# but not with it; on 1000 x 745 it fits with it, but only where the frame
# is placed, not the window alone. The frame's size is the window manager's
# theme's: the expected magnification is worked out from it.
framed_window() {
  local screen=$1 zoom=$2 wm_pid fit frame left right top bottom line limited
  stop_xvfb
  start_xvfb "${screen}x24"
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "the window manager did not start"
  printf '[Window]\nFullScreen=0\nZoom=%s\n[Main]\nLog=1\n' "$zoom" > setting.ini
  rm -f Log.txt
  launch_game
  await_window
  sleep 0.5
  frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
  [ -n "$frame" ] || fail "$screen: the window manager did not frame the window"
  read -r left right top bottom <<<"$frame"
  fit=$zoom
  while [ "$fit" -gt 1 ] && { [ $((320 * fit + left + right)) -gt "${screen%x*}" ] ||
    [ $((240 * fit + top + bottom)) -gt "${screen#*x}" ]; }; do
    fit=$((fit - 1))
  done
  # Where the window's client area is on the screen (xdotool's position
  # counts the frame's offset in as well).
  eval "$(xwininfo -id "$window" | awk -F: '/Absolute upper-left X/ { print "X=" $2 } /Absolute upper-left Y/ { print "Y=" $2 }
    /^ *Width/ { print "WIDTH=" $2 } /^ *Height/ { print "HEIGHT=" $2 }' | tr -d ' ')"
  [ "${WIDTH}x${HEIGHT}" = "$((320 * fit))x$((240 * fit))" ] ||
    fail "Zoom=$zoom on $screen with a frame of $frame: the window is ${WIDTH}x${HEIGHT}, not magnification $fit"
  [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] && [ $((X + WIDTH + right)) -le "${screen%x*}" ] &&
    [ $((Y + HEIGHT + bottom)) -le "${screen#*x}" ] ||
    fail "Zoom=$zoom on $screen: the window at $X,$Y with its frame of $frame reaches past the desktop"
  line=""
  [ "$fit" -eq "$zoom" ] || line="Zoom $zoom does not fit the desktop's usable area ${screen/x/ x } with the window's frame ($((left + right)) x $((top + bottom))): magnification $fit"
  limited=$(grep '^Zoom ' Log.txt || true)
  [ "$limited" = "$line" ] || fail "Zoom=$zoom on $screen: Log.txt says \"$limited\", not \"$line\""
  stop_clean
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  echo "Zoom=$zoom on $screen under Openbox (frame $frame): window ${WIDTH}x${HEIGHT} at $X,$Y${line:+; $line}"
}

framed_window 1000x740 3
framed_window 1000x745 3
framed_window 1000x740 2
echo "window-zoom checks passed"
