#!/usr/bin/env bash
# The real program in a real window under Xvfb, played from the keyboard as a
# person would: Z held from the start cuts the logo short, chooses the solo
# game on the title and "EASY" in the difficulty menu (a held button
# repeats). The script watches the window until the well plays, checks a
# screenshot of it and keeps it for a look, then sends SIGTERM, which must
# end the program with exit code 0. It waits for what it expects to see, not
# for fixed times, so a busy machine only makes it slower.
#
# Usage: bash solo_window.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
shot_dir=$(cd "$2" && pwd)/screenshots
work_name=solo-window
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool import convert compare

start_xvfb 640x480x24

copy_game '[Window]\nFullScreen=0\nZoom=1\n'
SDL_AUDIODRIVER=dummy ./lumbara >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
await_window 30

# Where the window's 320 x 240 picture lies on the screen.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 320 ] && [ "$HEIGHT" -eq 240 ] || fail "window is ${WIDTH}x${HEIGHT}, not 320x240"
crop="320x240+$X+$Y"

# The window's picture now, as $1.png, with two parts of it: the time
# display (16 x 16 digits at (110, 220)) as $1-time.png, and a corner left
# of the well that in play shows only the still background as $1-still.png.
shoot() {
  import -window root "$work/screen.png" || fail "no screenshot"
  convert "$work/screen.png" -crop "$crop" +repage "$work/$1.png"
  convert "$work/$1.png" -crop 100x16+110+220 +repage "$work/$1-time.png"
  convert "$work/$1.png" -crop 80x32+0+0 +repage "$work/$1-still.png"
}

# Whether two pictures differ in any pixel.
differs() {
  local status=0
  compare -metric AE "$1" "$2" null: >/dev/null 2>&1 || status=$?
  [ "$status" -le 1 ] || fail "compare could not read $1 and $2"
  [ "$status" -eq 1 ]
}

# Play has begun once the time display runs while the background beside the
# well stands still. Before play the time display stands still, or it
# changes only together with the whole picture (the title's and the solo
# game's fades); the logo leaves both black.
xdotool keydown z
shoot before
playing=""
deadline=$((SECONDS + 120))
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
[ -n "$playing" ] || fail "the well did not start to play within 120 s"

# Two screenshots a second apart in play.
shoot first
sleep 1
shoot second
mkdir -p "$shot_dir"
cp "$work/second.png" "$shot_dir/solo_window.png"

# The picture: many colours (backgrounds, well, display), not a blank or
# black window.
colours=$(convert "$work/second.png" -format %k info:)
[ "$colours" -ge 64 ] || fail "the window shows only $colours colours"

# Play is running: the time display changed in that second.
differs "$work/first-time.png" "$work/second-time.png" || fail "the time display stood still: not in play"

# The well holds a piece or cells: its interior (x 120..199, y 44..207) is
# not one flat picture.
well_colours=$(convert "$work/second.png" -crop 80x164+120+44 +repage -format %k info:)
[ "$well_colours" -ge 8 ] || fail "the well shows only $well_colours colours"

stop_game TERM 10
echo "solo_window: in play; screenshot $shot_dir/solo_window.png"
