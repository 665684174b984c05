#!/usr/bin/env bash
# The window destroyed by another program (xdotool windowclose, an outside
# XDestroyWindow) counts as closing it: the game ends with code 0 and the
# kit's closing line in Log.txt, whether it was running or paused without
# the focus at that moment.
# Usage: bash window_closed.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=closed
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool xwininfo

start_xvfb 1024x768x24
copy_game '[Window]\nFullScreen=0\nZoom=1\n[Main]\nLog=1\n'
root=$(root_window)

# Starts the program, lets it run a second, optionally takes the focus
# away, destroys its window from outside and expects a clean end.
close_from_outside() {
  local state=$1
  rm -f Log.txt
  launch_game
  await_window
  if [ "$state" = paused ]; then
    xdotool windowfocus "$root"
  else
    xdotool windowfocus "$window"
  fi
  sleep 1
  xdotool windowclose "$window"
  await_clean_end 3 "its window was destroyed ($state)"
  echo "$state: code 0; $(tail -n1 Log.txt)"
}

close_from_outside running
close_from_outside paused
echo "window-closed checks passed"
