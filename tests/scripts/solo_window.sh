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
launch_game
await_window 30
await_play 120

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
