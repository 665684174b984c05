// The kit: the one place that talks to the platform (window, screen, images,
// sound, keyboard, joypads, clock). The game above it calls only these
// functions. Like the media layer the game was designed for, the kit is one
// program-wide object: set it up, start it, use it, end it.
//
// Two backends sit behind it: SDL2 for the real program and a headless one
// for tests and benchmarks (screen in memory, scripted input, recorded sound,
// no sleeping). The backend is chosen before start; see Headless.h for the
// test controls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kit {

enum class Backend { Sdl, Headless };

// Chooses the backend for the next start. Default: Sdl.
void selectBackend(Backend backend);
Backend currentBackend();

// ---- Set-up, recorded while the kit is not started and applied at start ----
// With "Vram" 0 the game turns these three off: images stay in system memory
// and the present uses SDL's software renderer.
void setHardwareTextures(bool on);
void setVideoMemoryImages(bool on);
void setHardwareScreen(bool on);
// The logical screen and its colour depth (32, 16 or 8) and refresh rate.
int setScreenMode(int width, int height, int colourBits, int refreshRate);
// Whole-number window magnification; 0 or less counts as 1.
void setWindowScale(double scale);
// Non-zero: write "Log.txt" in the working directory.
void setLogging(int on);
void setWindowTitle(const char* utf8Title);
// true: a window; false: full screen.
void setWindowed(bool windowed);

// Starts the kit: 0 when started, -1 on failure (no display, or another copy
// of the program is running in the working folder). A folder where no lock
// can be taken does not stop the start.
int start();
// Ends the kit: releases the window, images, sounds and devices. Safe to call
// when not started. Everything recorded by the set-up calls returns to its
// default, so a new start begins afresh.
void end();
bool isStarted();

// From now on SIGINT, SIGHUP and SIGTERM ask the program to quit (the next
// processMessages of a started kit returns -1) instead of ending it at once;
// a program that has not ended 5 s after the first of them (stuck on a
// display that does not answer) is ended then, with code 1. SIGPIPE and
// SIGXFSZ are ignored (a message to a standard error that nobody reads is
// dropped, a write past the file-size limit fails), and a closed standard
// stream is opened on /dev/null; start() does this too. A program calls it
// first thing, so that a signal during its start-up ends it as cleanly. The
// headless kit leaves signals alone.
void catchQuitSignals();

// 0 while the program goes on; -1 once the window was closed or SIGINT,
// SIGHUP or SIGTERM arrived. While the window has lost focus it waits
// (without using the processor) until focus returns or quit.
int processMessages();

// Whether the program is to quit, as processMessages would say, without
// waiting: it handles the window's pending messages (so a close is seen)
// but never waits for focus. For long work outside the frame loop, such as
// loading, to stop early. true when the kit is not started.
bool quitRequested();

// Sleeps the given milliseconds (the headless backend does not sleep).
void waitMilliseconds(int ms);

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
std::uint32_t tickCount();

// Writes one line to "Log.txt" when logging is on (and always to the
// in-memory log the tests read). Adds the newline itself.
void logLine(const char* text);

// The report of a fault met (a file that could not be used, a save that
// failed, a start refused): one line on standard error, "lumbara: " and the
// text, and the text alone in the log. Every line the program writes on
// standard error goes through here, the kit's own included, so all read
// alike. Adds the newline itself.
void report(const char* text);

// ---- Images and drawing (software renderer on the 320 x 240 back buffer) ----
// Selects the back buffer as the draw target (-2 is the only target).
void setDrawTarget(int target);
// Loads a BMP (8-bit paletted, 24-bit or 32-bit) into a new handle, -1 when
// it fails. The image takes the transparent colour in force now.
int loadImage(const char* path);
// A handle for rectangle (x, y, w, h) of an image, sharing its pixels and
// colour key; -1 when the image handle is not valid.
int cutImage(int x, int y, int w, int h, int image);
// Releases a handle; -1 or an unknown handle does nothing.
void deleteImage(int handle);
// The colour key of images created from now on.
void setTransparentColour(int r, int g, int b);
// 0 none, 1 alpha, 2 additive (saturating); the parameter is limited to 0..255.
// Modes 3 and 4 draw as mode 0.
void setBlend(int mode, int parameter);
// Draws a handle with its top-left corner at (x, y); transparent: leave out
// colour-key pixels. Clipped to the screen.
void drawImage(int x, int y, int handle, bool transparent);
// Draws a handle scaled (nearest sample) to fill the rectangle from corner
// (x1, y1) to corner (x2, y2).
void drawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent);
// Shows the back buffer (paced to 60 frames a second), then returns.
void present();
// Fills the back buffer with black.
void clearScreen();

// ---- Keyboard and joypads ----
// The eight keys the kit reads, by their codes in the 256-entry key table
// (the codes of the media layer the game was designed for).
enum class KeyCode : int {
    Up = 0xC8,
    Down = 0xD0,
    Left = 0xCB,
    Right = 0xCD,
    Z = 0x2C,
    X = 0x2D,
    C = 0x2E,
    V = 0x2F,
};
// The eight: the arrows up, down, left and right, then Z, X, C and V.
inline constexpr KeyCode kKeyCodes[8] = {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right,
                                         KeyCode::Z,  KeyCode::X,    KeyCode::C,    KeyCode::V};
// A key's place in the key table.
constexpr int keyIndex(KeyCode key) { return static_cast<int>(key); }

// Fills 256 bytes, one per key code, non-zero while that key is down. All
// zero while the window lacks focus.
void readKeyboard(char keys[256]);
// Number of joystick ids the system supports (ids 0 .. n-1 may be probed).
int joypadSlots();
// Whether joystick id answers now (presence at start).
bool joypadAnswers(int id);
// Polls joystick id for this frame: false when it does not answer (unplugged).
bool pollJoypad(int id);
// The bit mask of joypad number pad (1..4, that is joystick id pad - 1):
// 0x01 down, 0x02 left, 0x04 right, 0x08 up, button n in bit 4 + n (n < 24);
// 0 when there is no such pad.
int joypadMask(int pad);

// ---- Sound ----
enum class PlayType { Once = 1, Loop = 3 };
// Loads a WAV or MP3 with the given number of overlapping play buffers;
// -1 on failure. Whether music is decoded whole or while it plays follows
// setStreamingLoads at the moment of loading.
int loadSound(const char* path, int buffers);
// false (the start state): sounds are decoded whole at load; true: loaded
// sounds keep their file open and read and decode it while playing.
void setStreamingLoads(bool streaming);
// 0 or less silent, 255 full, above 255 as 255; v gives 10 log10(v / 255) dB.
void setSoundVolume(int volume, int handle);
// Plays from the start; each play takes the next of the sound's buffers in
// turn, restarting it when it still sounds.
void playSound(int handle, PlayType type);
// Stops every buffer of the sound.
void stopSound(int handle);
// Whether any buffer of the sound is sounding.
bool isSoundPlaying(int handle);

// ---- Files ----
// Only plain files are read: a folder, a pipe or a device in a file's place
// (a FIFO would block the game, /dev/zero would never end) is refused at
// once, without waiting for a writer.
struct FileRead {
    enum class Status { Ok, Missing, NotPlainFile, Unreadable };
    Status status = Status::Missing;
    // The system's error number when opening or reading failed.
    int error = 0;
    // The file holds more than the limit; what was read is its start.
    bool cut = false;

    bool ok() const { return status == Status::Ok; }
    // Why a read failed: the system's reason, or "not a plain file".
    std::string why() const;
};

// Reads at most limit bytes of the plain file at path into bytes.
FileRead readFileStart(const char* path, std::size_t limit, std::string* bytes);

// The length of the UTF-8 byte-order mark (EF BB BF) at the start of text,
// which some editors write at the start of every text file: 3 when text
// starts with one, 0 otherwise. The readers of text files read past it.
std::size_t byteOrderMarkLength(const std::string& text);

// The character that ends the lines of text: a line feed (with a carriage
// return before it or not), or, in a text with carriage returns and no line
// feed at all, which old Mac editors write, the carriage return. The readers
// of text files split their lines at it.
char lineEndOf(const std::string& text);

// Writes text to path so that neither a crash, a kill nor a full disk ever
// leaves it torn: through the temporary file path + ".tmp", flushed to the
// disk and then renamed over path. false (and path untouched, no temporary
// file left) on any failure; why then says what failed. A temporary file left
// by a write that was killed midway is replaced by the next write.
// When path is a symbolic link, the file it leads to is written the same way
// (its temporary file beside it), so the link stays. A file this process may
// not write, or whose mode gives no one write permission (which root would
// write all the same), is read-only and left as it is; so is anything but a
// plain file in the way. On a read-only file system why names the folder.
// A file that stands there keeps its permissions; a new one gets read and
// write for all, less the umask, as any program's new file does.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string* why = nullptr);

// Whether this process may create and replace files in the folder; when
// not, why says what stands in the way, naming the folder as shownAs (the
// folder itself when nullptr).
bool folderWritable(const char* folder, std::string* why = nullptr, const char* shownAs = nullptr);

}  // namespace kit
