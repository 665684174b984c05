// The keyboard and four joypads turned into words of InputBit bits per
// player, once per frame: held, repeat and pressed.
#pragma once

enum class InputBit : int {
    Up = 0x01,
    Down = 0x02,
    Left = 0x04,
    Right = 0x08,
    Button1 = 0x10,
    Button2 = 0x20,
    Button3 = 0x40,
    Button4 = 0x80,
};

constexpr int bit(InputBit b) { return static_cast<int>(b); }

enum class InputKind : int { Held = 0, Repeat = 1, Pressed = 2, HeldLong = 3 };

constexpr int kHistoryLength = 14;

// One joypad's record.
struct PadState {
    int held;
    int repeat;
    int pressed;
    int previous;
    int history[kHistoryLength];
    int player;
    int button[4];
    bool present;
};

// The keyboard's record: program-wide, all zero at program start.
struct KeyboardState {
    int held;
    int repeat;
    int pressed;
    int previous;
    int history[kHistoryLength];
};
extern KeyboardState keyboardState;

class Input {
public:
    Input();

    void readConfig();
    void detectPads();
    void update();
    int get(int player, InputKind kind) const;
    void setKeyboardBits(bool on, int bits);

    PadState pads[4];
    int frameCount;
};

bool isPadPresent(int id);
