#!/usr/bin/env bash
# Full screen under Xvfb on desktops of several sizes: the 320 x 240 picture
# is magnified by the largest whole factor that fits, centred on black, and
# every logical pixel covers the same k x k square of screen pixels (checked
# on the title screen, whose picture reaches every edge). A desktop smaller
# than the picture shows the whole picture scaled down, centred.
# Usage: bash full_screen.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=fullscreen
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb import convert compare identify

copy_game '[Window]\nFullScreen=1\n[Main]\nLog=1\n'

# The part of a screenshot that is not black, as WxH+X+Y.
picture_box() {
  convert "$1" -bordercolor black -border 1 -trim -format '%wx%h+%[fx:page.x-1]+%[fx:page.y-1]' info: 2>/dev/null
}

# Runs the game full screen on a desktop of WxH and waits until the title's
# picture fills the expected box; leaves the screenshot in $work/shot.png.
show_title() {
  local desktop=$1 expected=$2 box=""
  start_xvfb "${desktop}x24"
  rm -f Log.txt
  launch_game
  for _ in $(seq 40); do
    sleep 0.5
    kill -0 "$game_pid" 2>/dev/null || fail "$desktop: the program ended early"
    import -window root "$work/shot.png" 2>/dev/null || continue
    box=$(picture_box "$work/shot.png")
    [ "$box" = "$expected" ] && break
  done
  # Once more when the title has faded in fully.
  sleep 1
  import -window root "$work/shot.png"
  box=$(picture_box "$work/shot.png")
  [ "$box" = "$expected" ] || fail "$desktop: the picture is at $box, not $expected"
  stop_clean
  stop_xvfb
}

for desktop in 1920x1080 1366x768; do
  w=${desktop%x*}
  h=${desktop#*x}
  k=$(( w / 320 < h / 240 ? w / 320 : h / 240 ))
  pw=$(( 320 * k ))
  ph=$(( 240 * k ))
  show_title "$desktop" "${pw}x${ph}+$(( (w - pw) / 2 ))+$(( (h - ph) / 2 ))"
  # Every logical pixel a uniform k x k block: one sample of each block,
  # magnified k times again, gives back the very same picture.
  convert "$work/shot.png" -crop "${pw}x${ph}+$(( (w - pw) / 2 ))+$(( (h - ph) / 2 ))" +repage "$work/picture.png"
  convert "$work/picture.png" -sample 320x240! -sample "${pw}x${ph}!" "$work/blocks.png"
  differ=$(compare -metric AE "$work/picture.png" "$work/blocks.png" null: 2>&1 || true)
  [ "${differ%% *}" = "0" ] || fail "$desktop: $differ screen pixels break the ${k}x${k} blocks"
  colours=$(identify -format '%k' "$work/picture.png")
  [ "$colours" -gt 16 ] || fail "$desktop: only $colours colours in the picture"
  grep -q "^window: ${desktop}, full screen, picture ${pw}x${ph} (magnification $k) centred" Log.txt ||
    fail "$desktop: Log.txt does not name magnification $k"
  echo "$desktop: picture ${pw}x${ph} at magnification $k, every logical pixel ${k}x${k}, $colours colours"
done

# Smaller than the picture: all of it, scaled down to the desktop's height.
show_title 300x200 "266x200+17+0"
grep -q '^window: 300x200, full screen, picture scaled down to 266x200' Log.txt ||
  fail "300x200: Log.txt does not say the picture is scaled down"
echo "300x200: the whole picture scaled down to 266x200"
echo "full-screen checks passed"
