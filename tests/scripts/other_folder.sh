#!/usr/bin/env bash
# The real program started from another folder, as `./build/game/lumbara`
# from the clone's root or a desktop launcher from the home folder: it plays
# from the folder of its executable, with its pictures and without a word on
# standard error, names that folder in its Log.txt, keeps its lock there and
# makes nothing where it was started. A copy of the executable alone in a
# folder, started from a folder that lacks the game's files too, ends at
# once with code 1 and one line naming both folders, and writes nothing.
# Usage: bash other_folder.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=elsewhere
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool import convert identify

start_xvfb 1024x768x24
copy_game '[Window]\nFullScreen=0\nZoom=1\n[Main]\nLog=1\n'
# The folders by the names the system gives (no links), as the game says them.
game=$(pwd -P)
started_in="$work/elsewhere"
mkdir "$started_in"
started_in=$(cd "$started_in" && pwd -P)
cd "$started_in"

own_lines() { grep -c '^lumbara: ' "$1" || true; }
nothing_made() {
  [ -z "$(ls -A "$1")" ] || fail "$2: made in the starting folder: $(ls -A "$1" | tr '\n' ' ')"
}

# --- The game's copy, started by a path from an empty folder.
env --default-signal=INT,HUP SDL_AUDIODRIVER=dummy ../game/lumbara >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
await_window
for _ in $(seq 100); do
  grep -q '^audio driver:' "$game/Log.txt" 2>/dev/null && break
  sleep 0.1
done
grep -qxF "game folder: $game, the program's (the working folder $started_in does not hold the game's files)" \
  "$game/Log.txt" || fail "Log.txt in the game's folder does not name it"
# Its pictures: the window shows more than one colour within 5 s.
find_picture
colours=0
for _ in $(seq 10); do
  sleep 0.5
  import -window root "$work/screen.png" || fail "no screenshot"
  colours=$(convert "$work/screen.png" -crop "$crop" +repage -format '%k' info:)
  [ "$colours" -gt 1 ] && break
done
[ "$colours" -gt 1 ] || fail "the window stayed one colour"
[ "$(own_lines "$work/game.err")" -eq 0 ] || fail "the game reported: $(head -3 "$work/game.err")"
# Its lock lies in the game's folder: a second copy started from yet another
# folder is refused, and makes nothing there either.
mkdir "$work/second"
second=0
(cd "$work/second" && env -u SDL_AUDIODRIVER timeout 10 "$game/lumbara" >/dev/null 2>"$work/second.err") || second=$?
[ "$second" -eq 1 ] && grep -q 'already running' "$work/second.err" ||
  fail "a second copy started elsewhere was not refused (code $second): $(cat "$work/second.err")"
nothing_made "$work/second" "the second copy"
kill -TERM "$game_pid"
await_exit 2 SIGTERM
tail -n1 "$game/Log.txt" | grep -q '^frames presented: [1-9]' || fail "Log.txt does not end with the frame count"
[ -f "$game/lumbara.lock" ] || fail "no lock file in the game's folder"
nothing_made "$started_in" "the game"
echo "started from another folder: $(grep '^game folder: ' "$game/Log.txt")"

# --- The executable alone, started from a folder without the game's files.
alone=$(mkdir "$work/alone" && cd "$work/alone" && pwd -P)
cp "$game/lumbara" "$alone/"
code=0
env SDL_AUDIODRIVER=dummy timeout 20 "$alone/lumbara" >"$work/game.out" 2>"$work/game.err" || code=$?
[ "$code" -eq 1 ] || fail "without the game's files: exit code $code, not 1"
[ "$(grep -c '' "$work/game.err")" -eq 1 ] && [ "$(own_lines "$work/game.err")" -eq 1 ] ||
  fail "without the game's files: standard error is not the game's one line"
grep -qF "working folder $started_in " "$work/game.err" && grep -qF "program's folder $alone;" "$work/game.err" ||
  fail "without the game's files: the line does not name both folders"
[ ! -s "$work/game.out" ] || fail "without the game's files: it wrote on standard output"
nothing_made "$started_in" "the executable alone"
[ "$(ls -A "$alone")" = lumbara ] || fail "made beside the executable alone: $(ls -A "$alone" | tr '\n' ' ')"
echo "the executable alone: code $code: $(cat "$work/game.err")"
echo "other-folder checks passed"
