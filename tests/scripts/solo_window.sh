#!/bin/bash
# The real program in a real window under Xvfb, played from the keyboard as a
# person would: Z through the logo, the title and the difficulty menu, then a
# screenshot of the playing well, checked and kept for a look, and SIGTERM,
# which must end the program with exit code 0.
#
# Usage: bash solo_window.sh GAME_DIR BUILD_DIR
set -u

GAME_DIR=$1
BUILD_DIR=$2
SHOT_DIR=$BUILD_DIR/screenshots

fail() {
    echo "solo_window: $*" >&2
    exit 1
}

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -x "$GAME_DIR/lumbara" ] || fail "no program in $GAME_DIR"

WORK=$(mktemp -d /tmp/lumbara-solo-window-XXXXXX)
XVFB_PID=
GAME_PID=
cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill -TERM "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# A copy of the runtime folder, so the run writes nothing into the build.
cp -r "$GAME_DIR" "$WORK/game"
printf '[Window]\nFullScreen=0\nZoom=1\n' >"$WORK/game/setting.ini"

# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=:$(head -n1 "$WORK/display")

(cd "$WORK/game" && SDL_AUDIODRIVER=dummy exec ./lumbara) >"$WORK/game.log" 2>&1 &
GAME_PID=$!

WINDOW=
for _ in $(seq 100); do
    WINDOW=$(xdotool search --name LUMBARA 2>/dev/null | head -n1)
    [ -n "$WINDOW" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended early: $(cat "$WORK/game.log")"
    sleep 0.1
done
[ -n "$WINDOW" ] || fail "no window appeared"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true

press() {
    xdotool keydown "$1"
    sleep 0.05
    xdotool keyup "$1"
}

# Z, four times a second: it cuts the logo short, chooses the solo game on
# the title, and "EASY" in the difficulty menu. About 430 frames pass.
for _ in $(seq 28); do
    press z
    sleep 0.2
done
# The countdown runs out (two seconds), then the well plays.
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended during play: $(cat "$WORK/game.log")"

# Where the window's 320 x 240 picture lies on the screen.
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "$WIDTH" -eq 320 ] && [ "$HEIGHT" -eq 240 ] || fail "window is ${WIDTH}x${HEIGHT}, not 320x240"
crop="320x240+$X+$Y"

mkdir -p "$SHOT_DIR"
import -window root "$WORK/first.png" || fail "no screenshot"
sleep 1
import -window root "$WORK/second.png" || fail "no second screenshot"
convert "$WORK/second.png" -crop "$crop" +repage "$SHOT_DIR/solo_window.png"
convert "$WORK/first.png" -crop "$crop" +repage "$WORK/first-window.png"

# The picture: many colours (backgrounds, well, display), not a blank or
# black window.
colours=$(convert "$SHOT_DIR/solo_window.png" -format %k info:)
[ "$colours" -ge 64 ] || fail "the window shows only $colours colours"

# Play is running: the time display (16 x 16 digits at (110, 220)) changes
# between the two screenshots a second apart; before play it stands still.
convert "$WORK/first-window.png" -crop 100x16+110+220 +repage "$WORK/time1.png"
convert "$SHOT_DIR/solo_window.png" -crop 100x16+110+220 +repage "$WORK/time2.png"
differing=$(compare -metric AE "$WORK/time1.png" "$WORK/time2.png" null: 2>&1 || true)
[ "${differing%% *}" != "0" ] || fail "the time display stood still: not in play"

# The well holds a piece or cells: its interior (x 120..199, y 44..207) is
# not one flat picture.
well_colours=$(convert "$SHOT_DIR/solo_window.png" -crop 80x164+120+44 +repage -format %k info:)
[ "$well_colours" -ge 8 ] || fail "the well shows only $well_colours colours"

kill -TERM "$GAME_PID"
status=
for _ in $(seq 100); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
        wait "$GAME_PID"
        status=$?
        break
    fi
    sleep 0.1
done
GAME_PID=
[ -n "$status" ] || fail "the program did not end on SIGTERM"
[ "$status" -eq 0 ] || fail "the program ended with $status on SIGTERM: $(cat "$WORK/game.log")"
echo "solo_window: in play; screenshot $SHOT_DIR/solo_window.png"
exit 0
