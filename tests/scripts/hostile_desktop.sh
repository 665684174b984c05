#!/usr/bin/env bash
# The real program on a hostile desktop, under Xvfb:
# - a folder it cannot write (another user's folder; without root, a folder
#   without write permission): it starts and runs, says once that rankings
#   and settings cannot be saved there, still refuses a second copy, and
#   leaves the folder as it was;
# - a lock left by a copy killed with SIGKILL: the next start works;
# - SIGTERM, SIGINT and SIGHUP at start-up, while it loads, on the title and
#   in play: it ends with code 0 and its files are intact; a SIGHUP it was
#   started to ignore (nohup) is ignored;
# - a quit (a signal, the window destroyed) while sound files that take
#   seconds to load are loading: it ends at the next file, with code 0,
#   well within 2 s (the time is printed);
# - standard error a pipe nobody reads, or standard output and error
#   closed: its messages are lost, it plays on;
# - a file-size limit that stops every write (the log's too): it plays on;
# - a FIFO in place of setting.ini, an image, Log.txt or the lock file: it
#   starts (no endless wait for a writer) and ends with code 0 on SIGTERM.
# Usage: bash hostile_desktop.sh GAME_DIR BUILD_DIR
set -euo pipefail

game_dir=$(cd "$1" && pwd)
work_name=hostile
source "$(dirname "$0")/lib/window.sh"
require_tools Xvfb xdotool setpriv import convert compare

start_xvfb 800x600x24
chmod 755 "$work"
copy_game '[Window]\nFullScreen=0\nZoom=1\n'
saved_files=(setting.ini Data/easyscore.dat Data/normalscore.dat Data/masterscore.dat Data/deathscore.dat)
mkdir "$work/kept"
cp "${saved_files[@]}" "$work/kept/"

# Starts the program (any words given go before it: a user switch) and
# waits for its window.
start_game() {
  launch_game "$@"
  await_window
}

files_intact() {
  local f
  for f in "${saved_files[@]}"; do
    cmp -s "$f" "$work/kept/$(basename "$f")" || fail "$f changed ($1)"
  done
  ls ./*.tmp Data/*.tmp >/dev/null 2>&1 && fail "a temporary file was left ($1)"
  return 0
}

# --- A folder this user cannot write.
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  way="another user's folder"
else
  as_user=()
  way="a folder without write permission"
fi
chmod -R a-w . && chmod -R a+rX .
start_game "${as_user[@]}"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "in $way the program ended"
second=0
env SDL_AUDIODRIVER=dummy timeout 10 "${as_user[@]}" ./lumbara >/dev/null 2>"$work/second.err" || second=$?
[ "$second" -eq 1 ] || fail "in $way a second copy was not refused (code $second)"
grep -q 'already running' "$work/second.err" || fail "the second copy gave no reason"
stop_game TERM
said=$(grep -c '^lumbara: rankings and settings cannot be saved in this folder' "$work/game.err" || true)
[ "$said" -eq 1 ] || fail "in $way the program said $said times that it cannot save"
[ ! -e lumbara.lock ] || fail "a lock file appeared in $way"
files_intact "$way"
echo "$way: $(grep 'cannot be saved' "$work/game.err")"
chmod -R u+w .

# --- A lock left by a killed copy.
start_game
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
[ -e lumbara.lock ] || fail "no lock file was made"
# Had the killed copy's lock still been held, the next start would end as
# a second copy does, before any window, saying it is already running.
launch_game
for _ in $(seq 150); do
  kill -0 "$game_pid" 2>/dev/null || break
  [ -n "$(xdotool search --all --pid "$game_pid" --name 'LUMBARA' 2>/dev/null)" ] && break
  sleep 0.1
done
grep -q 'already running' "$work/game.err" && fail "the lock of the killed copy was still held"
await_window
stop_game TERM
echo "a lock left by a killed copy: the next start works"

# --- Quit signals while loading, on the title and in play.
# Whether the program catches the signal yet: before its first instruction
# (while the system loads its libraries) a signal ends it as it ends any
# program, and there is nothing yet to keep intact.
catches() {
  local mask bit=$(( $(kill -l "$1") - 1 ))
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null || echo 0)
  (( (16#$mask >> bit) & 1 ))
}

for sig in TERM INT HUP; do
  # At start-up, before the window opens.
  launch_game
  for _ in $(seq 500); do
    catches "$sig" && break
    sleep 0.002
  done
  catches "$sig" || fail "the program does not catch SIG$sig"
  stop_game "$sig"
  files_intact "SIG$sig at start-up"

  # While it loads: as soon as its window shows.
  start_game
  stop_game "$sig"
  files_intact "SIG$sig while loading"

  start_game
  sleep 5    # the logo runs its course; the title shows
  stop_game "$sig"
  files_intact "SIG$sig on the title"

  start_game
  await_play
  stop_game "$sig"
  files_intact "SIG$sig in play"
  echo "SIG$sig at start-up, while loading, on the title and in play: exit code 0, files intact"
done

# Started with SIGHUP ignored, as nohup does: a hangup leaves it running.
(trap '' HUP; exec env SDL_AUDIODRIVER=dummy ./lumbara >"$work/game.out" 2>"$work/game.err") &
game_pid=$!
sleep 1.5
kill -HUP "$game_pid"
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "a SIGHUP that was to be ignored ended the program"
stop_game TERM
echo "SIGHUP ignored from the start: still running"

# --- A quit while slow sound files load. Every sound file is a WAV that the
# mixer converts as it loads (8-bit mono at 22050 Hz into 16-bit stereo at
# 44100 Hz: a tenth of a second or more each), and the music is decoded
# whole at load (Streaming=0), so loading them all takes seconds (each file
# small enough for the kit to decode at all). A quit is heeded at the next
# file: the last file in the load order, which holds no sound, is then never
# reached, so its refusal is never said. That is judged by what the game
# says, not by the clock, which a busy machine stretches.
# The number $1 as $2 little-endian bytes, written as printf escapes.
le() {
  local v=$1 n=$2 out=""
  for _ in $(seq "$n"); do
    out+=$(printf '\\x%02x' $((v & 255)))
    v=$((v >> 8))
  done
  printf '%s' "$out"
}
# Writes a valid WAV of $2 bytes of noise, 8-bit mono at 22050 Hz, to $1.
slow_wav() {
  local size=$2
  { printf "RIFF$(le $((36 + size)) 4)WAVEfmt $(le 16 4)$(le 1 2)$(le 1 2)$(le 22050 4)$(le 22050 4)$(le 1 2)$(le 8 2)"
    printf "data$(le "$size" 4)"
    head -c "$size" /dev/urandom; } > "$1"
}
mkdir "$work/sounds"
cp -R se bgm "$work/sounds/"
slow_wav "$work/slow.wav" $((1024 * 1024))
for f in se/*.wav bgm/*.mp3; do ln -f "$work/slow.wav" "$f"; done
last_sound=bgm/solo_over900.mp3
rm "$last_sound" && printf 'no sound\n' > "$last_sound"
printf '[Window]\nZoom=1\n[Sound]\nStreaming=0\n' > setting.ini
# Loaded to the end, the game names the last file: the check below can fail.
start_game
for _ in $(seq 600); do
  grep -q "$last_sound" "$work/game.err" && break
  sleep 0.1
done
grep -q "$last_sound" "$work/game.err" || fail "loaded to the end, the game does not name $last_sound"
stop_game TERM
for way in TERM INT HUP window; do
  start_game
  sleep 0.3
  sent=$(date +%s%N)
  if [ "$way" = window ]; then xdotool windowclose "$window"; else kill "-$way" "$game_pid"; fi
  await_exit 5 "the quit ($way) while slow sound files load"
  took=$(( ($(date +%s%N) - sent) / 1000000 ))
  ! grep -q "$last_sound" "$work/game.err" || fail "after the quit ($way) the game loaded the rest of its sounds"
  echo "quit ($way) while slow sound files load: code 0 after $took ms, the rest not loaded"
done
rm -rf se bgm
cp -R "$work/sounds/se" "$work/sounds/bgm" .
cp "$work/kept/setting.ini" setting.ini
files_intact "quits while slow sound files load"

# --- Standard error a pipe whose reader has gone (a launcher that closed
# its end): the messages (here about a missing image) are lost, and the
# program plays on instead of dying of SIGPIPE at the first one.
mv image/title.bmp "$work/moved"
env --default-signal=INT,HUP SDL_AUDIODRIVER=dummy ./lumbara >"$work/game.out" 2> >(exit 0) &
game_pid=$!
await_window
sleep 1
stop_game TERM
mv "$work/moved" image/title.bmp
echo "standard error a closed pipe, an image missing: plays on, code 0 on SIGTERM"

# --- Standard output and error closed by whoever started it: its messages
# (here about a missing image) go nowhere, and it plays on. Without that,
# the pipe that carries its quit signals took their numbers, and the first
# message was read as a quit.
mv image/title.bmp "$work/moved"
env --default-signal=INT,HUP SDL_AUDIODRIVER=dummy ./lumbara >&- 2>&- &
game_pid=$!
await_window
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "with standard output and error closed the program ended by itself"
stop_game TERM
mv "$work/moved" image/title.bmp
echo "standard output and error closed, an image missing: plays on, code 0 on SIGTERM"

# --- A file-size limit (ulimit -f 0) with the log on: no file can take a
# byte, not even the log's first line. The write fails and the program
# plays on, instead of dying of the limit's signal (SIGXFSZ); its files stay
# as they were.
printf '[Window]\nZoom=1\n[Main]\nLog=1\n' > setting.ini
cp setting.ini "$work/limited.ini"
(ulimit -f 0; exec env --default-signal=INT,HUP SDL_AUDIODRIVER=dummy ./lumbara >"$work/game.out" 2>"$work/game.err") &
game_pid=$!
# The log stays empty, so the window is all there is to wait for.
for _ in $(seq 150); do
  kill -0 "$game_pid" 2>/dev/null || break
  [ -n "$(xdotool search --all --pid "$game_pid" --name 'LUMBARA' 2>/dev/null)" ] && break
  sleep 0.1
done
sleep 1
kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; fail "under a file-size limit the program ended"; }
stop_game TERM
cmp -s setting.ini "$work/limited.ini" || fail "under a file-size limit setting.ini changed"
cp "$work/kept/setting.ini" setting.ini
rm -f Log.txt
files_intact "a file-size limit"
echo "a file-size limit that stops every write: plays on, code 0 on SIGTERM, files intact"

# --- FIFOs in place of files.
for target in setting.ini image/title.bmp Log.txt lumbara.lock; do
  mv "$target" "$work/moved" 2>/dev/null || rm -f "$target"
  mkfifo "$target"
  [ "$target" = Log.txt ] && printf '[Window]\nZoom=1\n[Main]\nLog=1\n' > setting.ini
  start_game
  sleep 0.5
  stop_game TERM
  rm -f "$target"
  [ -e "$work/moved" ] && mv "$work/moved" "$target"
  cp "$work/kept/setting.ini" setting.ini
  echo "a FIFO as $target: starts and ends with code 0 ($(grep -c . "$work/game.err" || true) lines on stderr)"
done
echo "hostile desktop checks passed"
