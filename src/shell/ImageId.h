#pragma once

// Slots of the application's 64-entry image table.
enum class ImageId : int {
    Rank = 0,
    Blank = 1,
    Font = 2,
    FontEx = 3,
    Blocks = 4,
    Logo = 5,
    Title = 6,
    Words = 7,
    Frame = 8,
    Bg00 = 9,
    Bg01,
    Bg02,
    Bg03,
    Bg04,
    Bg05,
    Bg06,
    Bg07,
    Bg08,
    Bg09,
    Bg10,
    Bg11 = 20,
    ScoreBg = 26,
    FontBig = 27,
    Font16 = 28,
    WhiteFont = 29,
    LogoBg = 30,
    FontGray = 31,
    Multi = 32,
};

constexpr int kImageTableSize = 64;

// Shorthand for indexing the image table.
constexpr int img(ImageId id) { return static_cast<int>(id); }
