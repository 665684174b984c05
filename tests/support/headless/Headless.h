// Controls of the headless backend, for tests and benchmarks: the screen in
// memory, scripted keyboard and joypads, and the record of sound calls.
// The backend lives with the test support: the game never links it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "kit/Kit.h"

namespace kit::headless {

// Hands the headless backend to the kit (kit::useBackend) for the next start.
void use();

// ---- Screen ----
// The back buffer's pixel as 0x00RRGGBB (0 outside the screen).
std::uint32_t pixel(int x, int y);
// The picture shown by the latest present (0x00RRGGBB, row by row).
const std::vector<std::uint32_t>& presentedFrame();
int screenWidth();
int screenHeight();
// Presents made since start.
long presentCount();
// Image handles alive now (loaded images and cuts not yet deleted).
std::size_t liveImageHandles();

// ---- Messages ----
// The next processMessages returns -1, and every one after it until the end.
void requestQuit();
// As a quit signal that arrives while a file loads: once the image or
// sound file whose path contains part has been loaded (or failed to),
// requestQuit. Off at the end.
void requestQuitWhileLoading(const std::string& part);

// ---- Image cuts ----
// While a test records them, every distinct cut the kit makes is kept with
// the blend it is drawn with, as the renderer reads the mode set last: 0
// plain, 1 alpha, 2 additive, and the strength 0..255. Recording is off, and
// the record empty, at each start and end.
struct CutCall {
    int image;  // the handle cut from
    int x, y, w, h;
    int blendMode;
    int parameter;
    bool operator<(const CutCall& o) const {
        return std::tie(image, x, y, w, h, blendMode, parameter) <
               std::tie(o.image, o.x, o.y, o.w, o.h, o.blendMode, o.parameter);
    }
};
void recordCuts(bool on);
const std::set<CutCall>& cutCalls();

// ---- One copy at a time ----
// Headless starts take the program's lock file in the working directory
// only when asked (tests run many copies at once); reset by end().
void useInstanceLock(bool on);

// ---- Keyboard and joypads ----
// The keyboard and the joypads keep what a test sets until the kit ends; the
// kit's end releases every key and removes every joypad (16 ids supported).
// Sets one key code (0..255) down or up.
void setKey(int code, bool down);
inline void setKey(KeyCode key, bool down) { setKey(keyIndex(key), down); }
void releaseAllKeys();
// Makes joystick id (0..3) exist (present) or not; probing it at start
// follows this. answers: whether its polls succeed from now on.
void setJoypad(int id, bool present, bool answers = true);
// The mask the kit reports for joystick id (kit pad number id + 1).
void setJoypadMask(int id, int mask);
// How many joystick ids the system supports (default 16).
void setJoypadSlots(int slots);

// ---- Clock ----
// The tick count is a counter that tests may set; waits advance it.
void setTickCount(std::uint32_t ms);

// ---- Sound ----
// Every sound call made while the kit runs is recorded, in order; the record
// starts empty at each start. A sound loaded while streaming loads are on has
// one voice (a play restarts it); any other has as many voices as buffers.
// One recorded sound call. op: "load", "streaming", "volume", "play", "stop".
struct SoundCall {
    std::string op;
    int handle = -1;        // the handle the call concerned (the new one for "load")
    int value = 0;          // buffers, streaming flag, volume or play type
    std::string path;       // for "load"
    int buffer = -1;        // for "play": the voice the play took (-1: nothing played)
    bool streamed = false;  // for "load": the sound decodes while it plays
    long presents = 0;      // presents made since start when the call was made
};
const std::vector<SoundCall>& soundCalls();
void clearSoundCalls();
// Files that fail to load as sounds when their path contains this text
// (empty: a load fails only when the file is missing or unreadable).
void setFailingSoundPath(const std::string& part);
// Every voice of the sound that was played once has run to its end and falls
// silent; looped voices go on. An invalid handle does nothing.
void finishSound(int handle);
// How many voices of the sound are sounding (0 for an invalid handle).
int soundVoicesPlaying(int handle);
// The sound's volume as set last, limited to 0..255 (255 until set; 0 for an
// invalid handle).
int soundVolume(int handle);

// ---- Log ----
// Every line the kit logged since start (whether or not "Log.txt" is on).
const std::vector<std::string>& logLines();

}  // namespace kit::headless
